/*
 * Packs all tables into a single asset. Each file is parsed and checked as a Table, the three
 * loading phases are resolved against the table names, and then each table becomes JSON lines,
 * enciphered if the preferences say so, and is stored under its entry name. The same loop gathers
 * the assets that cells refer to, together with the row that asks for each. The asset gets its
 * bytes last, when the config is complete.
 */
#include "table/TableAsset.h"

#include "Text.h"
#include "kernel/crypto/EncryptHelper.h"
#include "resources/table/TableJsonConfig.h"
#include "table/Table.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace sorrelwick::pack {
namespace {

template <typename T>
T Setting(const SourceFile& file, const std::string& key) {
    try {
        // A missing key and a value of the wrong type both throw a json::exception, so one handler
        // covers both and names the key.
        return file.ParseJson().at(key).get<T>();
    } catch (const nlohmann::json::exception&) {
        throw ContentError(file.Find(key), fmt::format("\"{}\" is missing or of the wrong type", key));
    }
}

std::string Encipher(std::string_view text, const std::filesystem::path& content) {
    // Read only when a table is to be enciphered, so a plain pack does not need these two settings
    // here.
    const SourceFile settings = SourceFile::Read(content, "settings.json");
    const auto key = Setting<std::string>(settings, "tableAesKey");
    return Encrypt::AesStr(text, key, Setting<std::string>(settings, "tableAesIv"));
}

/// "Language_english" is stored as "LanguageTableConfig_english".
std::string EntryName(std::string table) {
    // Goes in before the first underscore. Without one, find gives npos and the bound turns that
    // into the end, so "Item" becomes "ItemTableConfig".
    return table.insert(std::min(table.find('_'), table.size()), "TableConfig");
}

/// The entry names of a loading phase. A table that is listed but missing would stop the game's start-up.
std::vector<std::string> Phase(const std::vector<std::string>& names, const std::vector<Table>& tables,
                               const Manifest& manifest) {
    std::vector<std::string> entries;
    for (const std::string& name : names) {
        // The manifest lists plain table names; they are checked in that form and only then turned
        // into entry names, in the listed order.
        if (std::ranges::count(tables, name, &Table::Name) == 0)
            throw ContentError(manifest.file.Find('"' + name + '"'),
                               fmt::format("there is no table \"{}\"", name));
        entries.push_back(EntryName(name));
    }
    return entries;
}

bool Matches(std::string_view cell, std::string_view pattern) {
    // "icon_*" matches every cell that starts with "icon_", "*" alone matches all cells, and a
    // pattern without a final star must equal the cell.
    return pattern.ends_with('*') ? cell.starts_with(pattern.substr(0, pattern.size() - 1)) : cell == pattern;
}

void AddReferences(const Table& table, const Manifest::TableReference& rule, Asset& asset) {
    // The row's location goes along with each reference, so that it can be traced to its line. A
    // column the table lacks is noticed only once a row is looked at.
    for (const CsvRow& row : table.Rows())
        if (Matches(table.Cell(row, rule.where), rule.is))
            asset.references.push_back({Fill(rule.asset, table.Cell(row, rule.column)), table.Where(row)});
}

} // namespace

Asset MakeTableAsset(const std::vector<SourceFile>& files, const Manifest& manifest,
                     const std::filesystem::path& content) {
    const Manifest::Tables& layout = manifest.tables.value();
    // Builds every table up front, so a malformed one throws before any output is made.
    const std::vector<Table> tables(files.begin(), files.end());
    const SourceFile preferences = SourceFile::Read(content, layout.preferences);

    const bool enciphered = Setting<bool>(preferences, "m_isEncryptConfigJson");

    Asset asset{.source = layout.from,
                .path = Fill(layout.to, Setting<std::string>(preferences, "m_exportTableConfigFile")),
                .bundle = layout.bundle};
    TableJsonConfig config{.PreLoadTableConfig = Phase(layout.preLoad, tables, manifest),
                           .DelayLoadTableConfig = Phase(layout.delayLoad, tables, manifest),
                           .LanguageRelatedTableConfig = Phase(layout.languageRelated, tables, manifest)};
    for (const Table& table : tables) {
        const std::string name = EntryName(table.Name());
        const std::string lines = table.ToJsonLines();
        const std::string body = enciphered ? Encipher(lines, content) : lines;
        // The offset comes from the length of the entry name, not of the table name: 27 for
        // "LanguageTableConfig_english", against 16 for "Language_english". It is applied after
        // the cipher, so a reader has to undo it first.
        config.ConfigTextAssets.push_back({name, EncryptHelper::OffsetByte(body, name.size())});
        // Several rules may name the same table, and each adds its own references.
        for (const Manifest::TableReference& rule : layout.references)
            if (rule.table == table.Name())
                AddReferences(table, rule, asset);
    }
    asset.bytes = bundles::ToBytes(config);
    return asset;
}

} // namespace sorrelwick::pack
