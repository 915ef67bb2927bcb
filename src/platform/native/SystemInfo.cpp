/*
 * Describes the machine. Each answer comes from `Settings` if a value is set there, and otherwise
 * from a default worked out from the kernel, a firmware file or the locale variables; `IsEditor`
 * simply defaults to false.
 */
#include "platform/native/SystemInfo.h"

#include "platform/core/Utf8.h"
#include "platform/storage/Files.h"
#include "platform/storage/Settings.h"

#include <sys/utsname.h>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace sorrelwick {
namespace {

// These two numbers follow straight after the table below, whose 40 entries take 0 to 39.
constexpr int SimplifiedChinese = 40;
constexpr int TraditionalChinese = 41;

/// The ISO 639-1 codes of each language, at its number.
constexpr std::array<std::string_view, SimplifiedChinese> LanguageCodes{
    "af", "ar", "eu", "be",       "bg", "ca", "zh", "cs", "da", "nl", "en", "et", "fo",       "fi",
    "fr", "de", "el", "he",       "hu", "is", "id", "it", "ja", "ko", "lv", "lt", "no nb nn", "pl",
    "pt", "ro", "ru", "sr hr bs", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi"};

utsname Kernel() {
    // Zeroed first, so the names are empty strings if `uname` fails.
    utsname facts{};
    uname(&facts);
    return facts;
}

std::string ProductName() {
    try {
        return std::string(utf8::Trim(Files::Read("/sys/devices/virtual/dmi/id/product_name")));
    } catch (const FileError&) {
        // The file does not exist on every machine, so a failed read falls back to a general name.
        return "PC";
    }
}

// The first variable that is set and not empty wins, in the order of precedence that POSIX gives
// them.
std::string_view MessageLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* locale = std::getenv(variable); locale && *locale)
            return locale;
    return {};
}

} // namespace

std::string SystemInfo::OperatingSystem() {
    const utsname kernel = Kernel();
    return Settings::GetString("device.os", std::string(kernel.sysname) + " " + kernel.release);
}

std::string SystemInfo::DeviceModel() {
    return Settings::GetString("device.model", ProductName());
}

std::string SystemInfo::DeviceName() {
    const utsname kernel = Kernel();
    return Settings::GetString("device.name", kernel.nodename);
}

int SystemInfo::SystemLanguage() {
    return Settings::GetInt("device.language", LanguageOfLocale(MessageLocale()));
}

int SystemInfo::LanguageOfLocale(std::string_view locale) {
    // Drops the encoding and the modifier: "de_DE.UTF-8" becomes "de_DE".
    locale = locale.substr(0, locale.find_first_of(".@"));
    // Chinese is told apart by region, so it has to be settled before the region is dropped. Any
    // other "zh" locale gets the table's general entry, 6.
    if (locale == "zh_CN" || locale == "zh_SG")
        return SimplifiedChinese;
    if (locale == "zh_TW" || locale == "zh_HK" || locale == "zh_MO")
        return TraditionalChinese;

    const std::string_view code = locale.substr(0, locale.find('_'));
    const auto found = std::find_if(LanguageCodes.begin(), LanguageCodes.end(), [&](std::string_view codes) {
        // An entry may list several codes, so this searches within it: "nb_NO" gives "nb", found
        // in "no nb nn" at 26. The length test keeps out shorter pieces, which would match inside
        // unrelated codes; "C" ends up as `UnknownLanguage`.
        return code.size() == 2 && codes.find(code) != codes.npos;
    });
    return found == LanguageCodes.end() ? UnknownLanguage : static_cast<int>(found - LanguageCodes.begin());
}

bool SystemInfo::IsEditor() {
    return Settings::GetBool("editor", false);
}

} // namespace sorrelwick
