#include "platform/storage/BuiltInResources.h"

#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"

namespace sorrelwick {

std::string BuiltInResources::WithoutPrefix(std::string_view assetPath) {
    return std::string(assetPath.substr(PathPrefix.size()));
}

bool BuiltInResources::Exists(std::string_view path) {
    return Files::Exists(FullPath(path));
}

std::optional<std::string> BuiltInResources::Read(std::string_view path) {
    return Exists(path) ? std::optional(Files::Read(FullPath(path))) : std::nullopt;
}

std::string BuiltInResources::FullPath(std::string_view path) {
    return Folders::Packaged().append("/Resources/").append(path);
}

} // namespace sorrelwick
