#pragma once

#include <string>
#include <string_view>

namespace sorrelwick {

/// Small values that outlast a run, kept in `preferences.json` in the writable folder. A key holds one value;
/// read as another type, it gives the default. Main thread only.
class PlayerPreferences {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Writes the changes now, as the end of the run does anyway. A failure is logged and answers false.
    static bool Save();
};

} // namespace sorrelwick
