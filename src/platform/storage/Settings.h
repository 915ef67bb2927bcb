#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace sorrelwick {

/// Names the file and the place in it, or the key. It never quotes a value, which may be a secret.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The packaged `settings.json`, overlaid key by key with the one in the player's data folder. A key with
/// points, such as "device.channel", reaches into groups.
///
/// A getter throws `SettingsError` when the value has another type, or when it is missing and there is no
/// default. Safe on any thread.
class Settings {
public:
    /// Reads the files now rather than at first use, so that a malformed one stops the start.
    static void Load();

    static bool Has(std::string_view key);
    static std::string GetString(std::string_view key, std::optional<std::string_view> defaultValue = {});
    static int GetInt(std::string_view key, std::optional<int> defaultValue = {});
    static float GetFloat(std::string_view key, std::optional<float> defaultValue = {});
    static bool GetBool(std::string_view key, std::optional<bool> defaultValue = {});
    /// A list or a group as JSON text, for reading into a record; empty when it is missing.
    static std::string GetJson(std::string_view key);

    /// Lays a JSON object over the settings for the rest of the run: `{"device": {"simCount": 0}}`.
    static void Overlay(std::string_view json);
    /// The same for one text.
    static void SetString(std::string_view key, std::string_view value);
};

} // namespace sorrelwick
