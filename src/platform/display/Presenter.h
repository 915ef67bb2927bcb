#pragma once

#include "platform/render/DrawList.h"

struct SDL_Window;

namespace sorrelwick {

/// Puts draw lists into a window.
class IPresenter {
public:
    virtual ~IPresenter() = default;

    /// The window's size in real pixels.
    virtual PixelRect Bounds() const = 0;
    /// Shows the list with its left edge at `left`, and black beside it.
    virtual void Present(const DrawList& list, int left) = 0;
    /// The window has lost what it showed.
    virtual void Invalidate() = 0;
};

/// Through SDL's accelerated renderer; null when there is none.
std::unique_ptr<IPresenter> MakeGpuPresenter(SDL_Window& window);
/// Draws on the CPU, and sends the window only what has changed.
std::unique_ptr<IPresenter> MakeSoftwarePresenter(SDL_Window& window);

} // namespace sorrelwick
