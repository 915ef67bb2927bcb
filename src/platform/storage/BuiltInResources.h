#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sorrelwick {

/// The loose files under `Resources` in the packaged folder, which can be read before any bundle is open.
/// Paths are relative to that folder and have their extension: "UI/UIManager.prefab".
class BuiltInResources {
public:
    /// What comes before such a path where it is written as an asset path.
    static constexpr std::string_view PathPrefix = "Assets/Resources/";
    static std::string WithoutPrefix(std::string_view assetPath);

    static bool Exists(std::string_view path);
    /// None when there is no such file.
    static std::optional<std::string> Read(std::string_view path);
    static std::string FullPath(std::string_view path);
};

} // namespace sorrelwick
