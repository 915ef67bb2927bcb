#include "platform/storage/Settings.h"

#include "platform/core/RunState.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <mutex>

namespace sorrelwick {
namespace {

using Json = nlohmann::json;

Json ParseObject(std::string_view text, std::string_view origin) {
    try {
        if (Json object = Json::parse(text); object.is_object())
            return object;
    } catch (const Json::parse_error& error) {
        const std::string_view before = text.substr(0, error.byte - 1);
        const auto line = std::count(before.begin(), before.end(), '\n') + 1;
        const std::size_t column = before.size() - before.rfind('\n');
        throw SettingsError(fmt::format("{}:{}:{}: malformed JSON", origin, line, column));
    } catch (const Json::out_of_range&) {
        throw SettingsError(fmt::format("{}: a number is out of range", origin));
    }
    throw SettingsError(fmt::format("{}:1:1: expected a JSON object", origin));
}

Json::json_pointer PointerTo(std::string_view key) {
    std::string path = "/" + std::string(key);
    std::replace(path.begin(), path.end(), '.', '/');
    return Json::json_pointer(path);
}

class SettingsTree {
public:
    static SettingsTree& Current() { return RunState::Get<SettingsTree>(); }

    SettingsTree() {
        for (const std::string& file :
             {Folders::Packaged() + "/settings.json", Folders::Writable() + "/settings.json"})
            if (const auto text = Files::ReadIfExists(file))
                Overlay(ParseObject(*text, file));
    }

    /// Null when the key is missing.
    Json Find(std::string_view key) const {
        const auto pointer = PointerTo(key);
        const std::lock_guard lock(m_mutex);
        return m_root.contains(pointer) ? m_root[pointer] : Json();
    }

    void Overlay(const Json& object) {
        const std::lock_guard lock(m_mutex);
        Merge(m_root, object);
    }

private:
    static void Merge(Json& target, const Json& overlay) {
        if (!target.is_object() || !overlay.is_object())
            target = overlay;
        else
            for (const auto& [key, value] : overlay.items())
                Merge(target[key], value);
    }

    mutable std::mutex m_mutex;
    Json m_root = Json::object();
};

template <class T, class Default>
T Get(std::string_view key, const std::optional<Default>& defaultValue, std::string_view expected,
      bool (*fits)(const Json&)) {
    const Json value = SettingsTree::Current().Find(key);
    if (fits(value))
        return value.get<T>();
    if (!value.is_null())
        throw SettingsError(fmt::format("settings.json: \"{}\" must be {}", key, expected));
    if (!defaultValue)
        throw SettingsError(fmt::format("{}/settings.json: \"{}\" is missing", Folders::Packaged(), key));
    return T(*defaultValue);
}

} // namespace

void Settings::Load() {
    SettingsTree::Current();
}

bool Settings::Has(std::string_view key) {
    return !SettingsTree::Current().Find(key).is_null();
}

std::string Settings::GetString(std::string_view key, std::optional<std::string_view> defaultValue) {
    return Get<std::string>(key, defaultValue, "a text", [](const Json& value) { return value.is_string(); });
}

int Settings::GetInt(std::string_view key, std::optional<int> defaultValue) {
    return Get<int>(key, defaultValue, "a 32-bit integer", [](const Json& value) {
        return value.is_number_integer() && value.get<int>() == value.get<double>();
    });
}

float Settings::GetFloat(std::string_view key, std::optional<float> defaultValue) {
    return Get<float>(key, defaultValue, "a number", [](const Json& value) { return value.is_number(); });
}

bool Settings::GetBool(std::string_view key, std::optional<bool> defaultValue) {
    return Get<bool>(key, defaultValue, "true or false",
                     [](const Json& value) { return value.is_boolean(); });
}

std::string Settings::GetJson(std::string_view key) {
    const Json value = SettingsTree::Current().Find(key);
    return value.is_null() ? "" : value.dump();
}

void Settings::Overlay(std::string_view json) {
    SettingsTree::Current().Overlay(ParseObject(json, "settings overlay"));
}

void Settings::SetString(std::string_view key, std::string_view value) {
    Json overlay = Json::object();
    overlay[PointerTo(key)] = value;
    SettingsTree::Current().Overlay(overlay);
}

} // namespace sorrelwick
