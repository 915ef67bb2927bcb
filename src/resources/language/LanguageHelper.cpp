/*
 * Turns language numbers into identifiers by their position in a fixed array, and joins an
 * identifier to a table name to get the name of that language's entry.
 */
#include "resources/language/LanguageHelper.h"

#include "kernel/text/Format.h"

#include <array>

namespace sorrelwick {
namespace {

/// By language number. Simplified Chinese counts as Chinese, and an unknown language as English.
constexpr std::array<std::string_view, LanguageHelper::Unknown + 1> Identifiers{
    "afrikaans",  "arabic",   "basque",  "belarusian",    "bulgarian",  "catalan",   "chinese",
    "czech",      "danish",   "dutch",   "english",       "estonian",   "faroese",   "finnish",
    "french",     "german",   "greek",   "hebrew",        "hungarian",  "icelandic", "indonesian",
    "italian",    "japanese", "korean",  "latvian",       "lithuanian", "norwegian", "polish",
    "portuguese", "romanian", "russian", "serbocroatian", "slovak",     "slovenian", "spanish",
    "swedish",    "thai",     "turkish", "ukrainian",     "vietnamese", "chinese",   "chinesetraditional",
    "english"};

} // namespace

// The array must keep the order of the language numbers. 6 and 40 both give "chinese" and 42 gives
// "english", while -1 and 43 fail the range check and give the empty text.
std::string LanguageHelper::GetLangugeIdentifier(int language) {
    return std::string(language >= 0 && language < std::ssize(Identifiers) ? Identifiers[language] : "");
}

std::string LanguageHelper::FormatTableName(std::string_view rawName, std::string_view identifier) {
    return Format("{0}_{1}", rawName, identifier);
}

} // namespace sorrelwick
