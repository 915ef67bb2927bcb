/*
 * Finds a built-in file and its metadata by path and hands both to the type's decoder, turning a
 * decoder's exception into a logged null.
 */
#include "resources/Resources.h"

#include "platform/core/Console.h"
#include "platform/storage/BuiltInResources.h"

namespace sorrelwick {

std::optional<AssetData> Resources::Read(std::string_view path, const AssetType& type) {
    // The name with the extension wins; the bare path is tried second. Content or metadata that
    // can't be read becomes empty text, not a failure.
    for (const std::string& file : {std::string(path).append(type.extension), std::string(path)})
        if (BuiltInResources::Exists(file))
            return AssetData{file, BuiltInResources::Read(file).value_or(""),
                             BuiltInResources::Read(file + AssetData::MetaExtension).value_or("")};
    return std::nullopt;
}

std::shared_ptr<const void> Resources::Load(std::string_view path, const AssetType& type) {
    try {
        auto data = Read(path, type);
        return data ? type.decode(std::move(*data)) : nullptr;
    } catch (const std::exception& failure) {
        Console::Error(std::string(path) + ": " + failure.what());
        return nullptr;
    }
}

} // namespace sorrelwick
