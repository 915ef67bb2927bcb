#include "resources/table/TableJsonConfig.h"

#include "platform/core/Utf8.h"

namespace sorrelwick {

std::string_view TableTextAsset::Body() const {
    constexpr std::size_t FixedHeaderSize = 30;
    const std::size_t headerSize = FixedHeaderSize + utf8::Utf16Length(name);
    if (text.size() < headerSize)
        throw bundles::FormatError("the table entry '" + name + "' is shorter than its header");
    return std::string_view(text).substr(headerSize);
}

void TableTextAsset::Serialize(bundles::BinaryWriter& writer) const {
    writer(name, text);
}

void TableTextAsset::Deserialize(bundles::BinaryReader& reader) {
    reader.Read(name);
    text = reader.ReadBytes();
}

void TableJsonConfig::Serialize(bundles::BinaryWriter& writer) const {
    writer(ConfigTextAssets, PreLoadTableConfig, DelayLoadTableConfig, LanguageRelatedTableConfig);
}

void TableJsonConfig::Deserialize(bundles::BinaryReader& reader) {
    reader(ConfigTextAssets, PreLoadTableConfig, DelayLoadTableConfig, LanguageRelatedTableConfig);
}

} // namespace sorrelwick
