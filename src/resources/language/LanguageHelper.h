#pragma once

#include <string>
#include <string_view>

namespace sorrelwick {

/// A language is known by the system's number for it, and in the tables by an identifier such as "english".
struct LanguageHelper {
    static constexpr int Chinese = 6;
    static constexpr int English = 10;
    static constexpr int ChineseSimplified = 40;
    static constexpr int ChineseTraditional = 41;
    static constexpr int Unknown = 42;

    /// Empty for a number that is no language.
    static std::string GetLangugeIdentifier(int language);
    /// The name of a table's entry for one language.
    static std::string FormatTableName(std::string_view rawName, std::string_view identifier);
};

} // namespace sorrelwick
