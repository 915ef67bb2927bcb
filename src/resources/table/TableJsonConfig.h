#pragma once

#include "resources/bundles/BinaryFormat.h"

namespace sorrelwick {

/// One table, or one language of the language table, as it is stored.
struct TableTextAsset {
    std::string name;
    /// An offset header, whose bytes need not be text, and then the body.
    std::string text;

    /// What follows the header. Throws a `FormatError` when the entry is shorter than that.
    std::string_view Body() const;

    void Serialize(bundles::BinaryWriter& writer) const;
    void Deserialize(bundles::BinaryReader& reader);
};

/// The table asset: every table, and the names of those that each phase reads. The packer writes it with
/// `bundles::ToBytes`.
struct TableJsonConfig {
    std::vector<TableTextAsset> ConfigTextAssets;
    std::vector<std::string> PreLoadTableConfig;
    std::vector<std::string> DelayLoadTableConfig;
    std::vector<std::string> LanguageRelatedTableConfig;

    void Serialize(bundles::BinaryWriter& writer) const;
    void Deserialize(bundles::BinaryReader& reader);
};

/// The asset of the hot-fix layer's own tables.
using HotfixTableJsonConfig = TableJsonConfig;

} // namespace sorrelwick
