#pragma once

#include <string>
#include <string_view>

namespace sorrelwick {

/// From names to file names, and back.
struct R {
    static std::string GetScene(std::string_view name) { return std::string(name) + ".scene"; }
    static std::string GetPrefab(std::string_view name) { return std::string(name) + ".prefab"; }

    /// The file name of a path, without its extension.
    static std::string GetName(std::string_view path) {
        path.remove_prefix(path.rfind('/') + 1);
        return std::string(path.substr(0, path.rfind('.')));
    }
};

} // namespace sorrelwick
