#pragma once

#include <string>
#include <string_view>

namespace sorrelwick {

/// Facts about the device. The settings "device.os", "device.model", "device.name" and "device.language" take
/// the place of what the system says.
class SystemInfo {
public:
    static constexpr std::string_view PlatformName = "Linux";
    static constexpr std::string_view DeviceType = "Desktop";
    static constexpr int UnknownLanguage = 42;

    static std::string OperatingSystem();
    static std::string DeviceModel();
    static std::string DeviceName();

    /// The player's language, from 0 (Afrikaans) to `UnknownLanguage`.
    static int SystemLanguage();
    /// The number for a locale such as "zh_CN.UTF-8".
    static int LanguageOfLocale(std::string_view locale);

    /// The setting "editor": the game runs as it would on a developer's desk rather than a player's phone.
    static bool IsEditor();
};

} // namespace sorrelwick
