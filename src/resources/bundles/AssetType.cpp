/*
 * Holds the decoders that turn stored `AssetData` into typed objects, and ties each to an
 * extension in an `AssetType` record. `AssetType::Of` hands out a reference to the record, and a
 * caller passes the data to its `decode`. The results are type-erased shared pointers, so the
 * record used for decoding also tells what the pointer really holds.
 */
#include "resources/bundles/AssetType.h"

#include "kernel/file/PathHelper.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/template/Template.h"
#include "resources/table/TableJsonConfig.h"

namespace sorrelwick {
namespace {

using Asset = std::shared_ptr<const void>;

// Anything but exactly four sides gives empty insets, so a picture without a border entry needs no
// special case.
Insets ReadBorder(std::string_view meta) {
    std::vector<float> sides;
    JsonHelper::Read(JsonValue::Parse(meta)["border"], sides);
    return sides.size() == 4 ? Insets{sides[0], sides[1], sides[2], sides[3]} : Insets{};
}

Asset DecodeTemplate(AssetData data) {
    return std::make_shared<Template>(Template::Parse(data.bytes, data.path));
}

// Only `bytes` is moved from. The other fields are still read in the same call, whose arguments
// have no fixed order of evaluation.
Asset DecodeSprite(AssetData data) {
    return Sprite::Create(Texture::Decode(std::move(data.bytes), data.halfSize), ReadBorder(data.meta),
                          PathHelper::FullAssetPath2Name(data.path));
}

Asset DecodeTexture(AssetData data) {
    return Texture::Decode(data.bytes);
}

Asset DecodeAudioClip(AssetData data) {
    return AudioClip::Load(PathHelper::FullAssetPath2Name(data.path), std::move(data.bytes));
}

template <class Holder>
Asset KeepBytes(AssetData data) {
    return std::make_shared<Holder>(Holder{std::move(data.bytes)});
}

// Table assets are stored in the binary format, not as JSON, so data that is cut short throws a
// `FormatError`.
Asset DecodeTables(AssetData data) {
    auto tables = std::make_shared<TableJsonConfig>();
    bundles::BinaryReader(data.bytes).Read(*tables);
    return tables;
}

constexpr AssetType TemplateType{".prefab", DecodeTemplate};
constexpr AssetType SpriteType{".png", DecodeSprite};
// `Is` compares addresses, so sprites and textures need separate records although they share an
// extension.
constexpr AssetType TextureType{".png", DecodeTexture};
constexpr AssetType AudioClipType{".ogg", DecodeAudioClip};
constexpr AssetType TextType{".txt", KeepBytes<TextAsset>};
constexpr AssetType BinaryType{".bytes", KeepBytes<BinaryAsset>};
// Shares its extension with the general settings record, which would parse the bytes as JSON; the
// specialisation below selects this decoder instead.
constexpr AssetType TablesType{".asset", DecodeTables};

} // namespace

// clang-format off
template <> const AssetType& AssetType::Of<Template>() { return TemplateType; }
template <> const AssetType& AssetType::Of<Sprite>() { return SpriteType; }
template <> const AssetType& AssetType::Of<Texture>() { return TextureType; }
template <> const AssetType& AssetType::Of<AudioClip>() { return AudioClipType; }
template <> const AssetType& AssetType::Of<TextAsset>() { return TextType; }
template <> const AssetType& AssetType::Of<BinaryAsset>() { return BinaryType; }
template <> const AssetType& AssetType::Of<TableJsonConfig>() { return TablesType; }
// clang-format on

} // namespace sorrelwick
