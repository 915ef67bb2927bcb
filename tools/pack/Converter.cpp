#include "Converter.h"

#include "Text.h"
#include "art/Svg.h"
#include "sound/Ogg.h"
#include "sound/Synthesiser.h"

#include <nlohmann/json.hpp>

namespace sorrelwick::pack {
namespace {

std::string RenderSound(const SourceFile& notes) {
    return EncodeOgg(Synthesise(Score::Parse(notes)), SampleRate);
}

} // namespace

Asset Converter::Convert(const SourceFile& source) const {
    Asset asset = m_manifest.Place(source.path);
    if (source.path.ends_with(".svg"))
        ConvertPicture(source, asset);
    else if (source.path.ends_with(".notes"))
        asset.bytes = m_cache.GetOrRender(source, RenderSound);
    else if (asset.path.ends_with(".prefab") || asset.path.ends_with(".scene"))
        ConvertTemplate(source, asset);
    else if (source.path.ends_with(".json"))
        asset.bytes = source.ParseJson().dump(2) + '\n';
    else
        asset.bytes = source.text;
    return asset;
}

void Converter::ConvertPicture(const SourceFile& source, Asset& asset) const {
    asset.bytes = m_cache.GetOrRender(source, Rasterise);
    if (!asset.bundle.empty() && IsWorthHalving(asset.bytes))
        asset.halfSize = m_cache.GetOrRender(source, RasteriseAtHalfSize, "half");
    if (const auto border = ReadBorder(source, asset.bytes))
        asset.meta = nlohmann::ordered_json{{"border", *border}}.dump();
    asset.bytes = CompressOpaque(std::move(asset.bytes));
    if (!asset.halfSize.empty())
        asset.halfSize = CompressOpaque(std::move(asset.halfSize));
}

void Converter::ConvertTemplate(const SourceFile& source, Asset& asset) const {
    ExpandedTemplate expanded = m_theme.Expand(source.text, source.path);
    asset.bytes = std::move(expanded.json);
    for (const auto& [name, file, line] : expanded.sprites)
        asset.references.push_back({Fill(m_manifest.sprites, name), {file, line}, true});
}

} // namespace sorrelwick::pack
