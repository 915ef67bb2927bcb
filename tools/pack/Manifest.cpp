/*
 * Reads pack.json into a Manifest and works out from its rules where a source file goes. Read
 * parses the text, copies the fields out and checks the version, reporting mistakes as a
 * ContentError. Place only looks at the finished rules; the asset it returns has a source, path
 * and bundle, with its bytes still to come.
 */
#include "Manifest.h"

#include "Text.h"
#include "resources/bundles/VersionNumber.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace sorrelwick::pack {
namespace {

using Json = nlohmann::ordered_json;
using Names = std::vector<std::string>;

Manifest::Tables ReadTables(const Json& json) {
    Manifest::Tables tables{
        .from = json.at("from"),
        .to = json.at("to"),
        .bundle = json.at("bundle"),
        .preferences = json.at("preferences"),
        .preLoad = json.value("preLoad", Names()),
        .delayLoad = json.value("delayLoad", Names()),
        .languageRelated = json.value("languageRelated", Names()),
    };
    for (const Json& item : json.value("references", Json::array()))
        tables.references.push_back(
            {item.at("table"), item.at("column"), item.at("where"), item.at("is"), item.at("asset")});
    return tables;
}

// Pictures and notes change format when packed, so their new extension is fixed; a rule has a say
// over JSON files only.
std::string PackedExtension(const std::string& extension, const Manifest::Rule& rule) {
    if (extension == ".svg")
        return ".png";
    if (extension == ".notes")
        return ".ogg";
    return extension == ".json" ? rule.json : extension;
}

} // namespace

Manifest Manifest::Read(const std::filesystem::path& content) {
    Manifest manifest{SourceFile::Read(content, std::string(FileName))};
    const Json json = manifest.file.ParseJson();
    // at() throws when a key is missing, value() falls back to its default, and both throw on a
    // value of the wrong type.
    try {
        manifest.version = json.at("version");
        manifest.patch = json.at("patch");
        manifest.theme = json.value("theme", "");
        manifest.sprites = json.value("sprites", "{}");
        for (const Json& rule : json.at("rules"))
            manifest.rules.push_back(
                {rule.at("from"), rule.at("to"), rule.value("bundle", ""), rule.value("json", Rule().json)});
        if (json.contains("tables"))
            manifest.tables = ReadTables(json["tables"]);
    } catch (const Json::exception& error) {
        throw ContentError({manifest.file.path}, error.what());
    }
    if (!bundles::VersionNumber::Parse(manifest.version))
        throw ContentError(manifest.file.Find("\"version\""),
                           "a version is two to four numbers, such as 1.0.2");
    return manifest;
}

// The first rule whose `from` starts the path wins, so in pack.json a narrow prefix has to stand
// before a wider one.
Asset Manifest::Place(const std::string& source) const {
    const auto rule =
        std::ranges::find_if(rules, [&](const Rule& rule) { return source.starts_with(rule.from); });
    if (rule == rules.end())
        throw ContentError({source}, "no rule of pack.json takes this file");

    const auto rest = std::filesystem::path(source.substr(rule->from.size())).replace_extension();
    // With "art/" as `from`, "art/common/coin.svg" leaves "common/coin": {path} is "common/coin",
    // {name} is "coin" and {folder} is "common". A file directly in "art/" has no slash left, so
    // its {folder} is its own name.
    const auto expand = [&](const std::string& pattern) {
        const std::string path = rest.generic_string();
        return Fill(Fill(Fill(pattern, path, "{path}"), rest.filename().string(), "{name}"),
                    path.substr(0, path.find('/')), "{folder}");
    };
    return {.source = source,
            .path = expand(rule->to) + PackedExtension(std::filesystem::path(source).extension(), *rule),
            .bundle = expand(rule->bundle)};
}

} // namespace sorrelwick::pack
