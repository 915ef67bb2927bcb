#pragma once

#include <string>
#include <string_view>

namespace sorrelwick {

/// From names to file names.
struct R {
    static std::string GetScene(std::string_view name) { return std::string(name) + ".scene"; }
    static std::string GetPrefab(std::string_view name) { return std::string(name) + ".prefab"; }
};

} // namespace sorrelwick
