#pragma once

#include "kernel/json/JsonHelper.h"

namespace sorrelwick {

class AudioClip;
class Sprite;
class Template;
class Texture;
struct TableJsonConfig;

struct TextAsset {
    std::string text;
};

struct BinaryAsset {
    std::string bytes;
};

/// An asset as it is stored.
struct AssetData {
    /// Added to an asset's path, it names the file that says more about the asset.
    static constexpr const char* MetaExtension = ".meta";
    /// Likewise, the file of a picture at half its size.
    static constexpr const char* HalfSizeExtension = ".half";

    std::string path;
    std::string bytes;
    /// Each is empty when there is no such file.
    std::string meta;
    std::string halfSize;
};

/// A class that assets can be loaded as: one of those named below, or any described record, which is read
/// from a settings asset.
struct AssetType {
    template <class T>
    static const AssetType& Of() {
        static constexpr AssetType Record{".asset", [](AssetData data) -> std::shared_ptr<const void> {
                                              auto record = std::make_shared<T>();
                                              return JsonHelper::Populate(data.bytes, *record) ? record
                                                                                               : nullptr;
                                          }};
        return Record;
    }

    template <class T>
    bool Is() const {
        return this == &Of<T>();
    }

    /// What a built-in resource that is named without an extension has.
    std::string_view extension;
    /// Throws, or answers null, when the bytes are something else.
    std::shared_ptr<const void> (*decode)(AssetData data);
};

template <>
const AssetType& AssetType::Of<Template>();
template <>
const AssetType& AssetType::Of<Sprite>();
template <>
const AssetType& AssetType::Of<Texture>();
template <>
const AssetType& AssetType::Of<AudioClip>();
template <>
const AssetType& AssetType::Of<TextAsset>();
template <>
const AssetType& AssetType::Of<BinaryAsset>();
template <>
const AssetType& AssetType::Of<TableJsonConfig>();

} // namespace sorrelwick
