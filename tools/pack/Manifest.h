#pragma once

#include "Asset.h"
#include "SourceFile.h"

#include <optional>

namespace sorrelwick::pack {

/// A content folder's pack.json: where each of its files goes. In patterns, "{}" stands for a name.
struct Manifest {
    static constexpr std::string_view FileName = "pack.json";

    struct Rule {
        std::string from;
        std::string to;
        std::string bundle;
        /// The extension that JSON files take.
        std::string json = ".asset";
    };

    /// In the rows of `table` whose cell `where` reads `is`, the cell `column` names an asset. A '*' at the
    /// end of `is` stands for anything.
    struct TableReference {
        std::string table;
        std::string column;
        std::string where;
        std::string is;
        std::string asset;
    };

    struct Tables {
        std::string from;
        std::string to;
        std::string bundle;
        /// The settings asset that names the table asset and says whether it is enciphered.
        std::string preferences;
        std::vector<std::string> preLoad;
        std::vector<std::string> delayLoad;
        std::vector<std::string> languageRelated;
        std::vector<TableReference> references;
    };

    static Manifest Read(const std::filesystem::path& content);

    /// The still empty asset that a source file becomes. Throws a ContentError when no rule takes the file.
    Asset Place(const std::string& source) const;

    SourceFile file;
    std::string version;
    /// The patch that lists every bundle.
    std::string patch;
    /// The folder of the files that templates share.
    std::string theme;
    /// The pattern of a sprite's asset path.
    std::string sprites;
    std::vector<Rule> rules;
    std::optional<Tables> tables;
};

} // namespace sorrelwick::pack
