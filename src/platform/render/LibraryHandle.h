#pragma once

#include <memory>

namespace sorrelwick {

template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};

/// Owns what a C library made: `LibraryHandle<SDL_Surface, SDL_FreeSurface>`.
template <class T, auto Release>
using LibraryHandle = std::unique_ptr<T, Releaser<Release>>;

} // namespace sorrelwick
