/*
 * Cuts names and folders out of paths without needing the files to exist.
 */
#include "kernel/file/PathHelper.h"

#include <filesystem>

namespace sorrelwick {

std::string PathHelper::FileNameWithoutSuffix(std::string_view name) {
    // Only the last suffix goes: "a.tar.gz" gives "a.tar". Without a point, npos keeps the whole
    // name.
    const std::size_t point = name.rfind('.');
    return std::string(point == 0 ? name : name.substr(0, point));
}

std::string PathHelper::FullAssetPath2Name(std::string_view fullPath) {
    const std::size_t slash = fullPath.rfind('/');
    return FileNameWithoutSuffix(slash == 0 || slash == fullPath.npos ? fullPath
                                                                      : fullPath.substr(slash + 1));
}

std::string PathHelper::GetFolderPath(std::string_view filePath) {
    // From "/app", "x/../b/c.txt" gives "/app/b/".
    return std::filesystem::absolute(filePath).lexically_normal().remove_filename();
}

} // namespace sorrelwick
