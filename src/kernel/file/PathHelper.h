#pragma once

#include <string>
#include <string_view>

namespace sorrelwick {

class PathHelper {
public:
    /// "a.png" gives "a"; ".hidden" stays as it is.
    static std::string FileNameWithoutSuffix(std::string_view name);
    /// "Assets/UI/Shop.prefab" gives "Shop".
    static std::string FullAssetPath2Name(std::string_view fullPath);
    /// The absolute path of the file's folder, ending in "/".
    static std::string GetFolderPath(std::string_view filePath);
};

} // namespace sorrelwick
