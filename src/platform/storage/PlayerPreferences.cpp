#include "platform/storage/PlayerPreferences.h"

#include "platform/core/Console.h"
#include "platform/core/RunState.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"

#include <nlohmann/json.hpp>

namespace sorrelwick {
namespace {

using Json = nlohmann::json;

class PreferenceFile {
public:
    static PreferenceFile& Current() { return RunState::Get<PreferenceFile>(); }

    PreferenceFile() {
        try {
            Load();
        } catch (const FileError& error) {
            Console::Error(error.what());
            SetAside();
        }
    }

    ~PreferenceFile() { Save(); }

    /// Null when the key is missing.
    const Json& Find(std::string_view key) const {
        static const Json Missing;
        const auto entry = m_values.find(key);
        return entry == m_values.end() ? Missing : *entry;
    }

    Json& Edit() {
        m_isDirty = true;
        return m_values;
    }

    bool Save() {
        if (!m_isDirty)
            return true;
        try {
            if (m_mustKeepFile)
                throw FileError("Not overwriting the unreadable " + m_path);
            Files::WriteAtomically(m_path, m_values.dump(2, ' ', false, Json::error_handler_t::replace));
            m_isDirty = false;
        } catch (const FileError& error) {
            Console::Error(error.what());
        }
        return !m_isDirty;
    }

private:
    void Load() {
        Json stored = Json::parse(Files::ReadIfExists(m_path).value_or("{}"), nullptr, false);
        if (!stored.is_object())
            throw FileError(m_path + " is damaged");
        m_values = std::move(stored);
    }

    void SetAside() {
        try {
            Files::Rename(m_path, m_path + ".bad");
        } catch (const FileError&) {
            m_mustKeepFile = true;
        }
    }

    std::string m_path = Folders::Writable() + "/preferences.json";
    Json m_values = Json::object();
    bool m_isDirty = false;
    bool m_mustKeepFile = false;
};

} // namespace

int PlayerPreferences::GetInt(std::string_view key, int defaultValue) {
    const Json& value = PreferenceFile::Current().Find(key);
    return value.is_number_integer() ? value.get<int>() : defaultValue;
}

float PlayerPreferences::GetFloat(std::string_view key, float defaultValue) {
    const Json& value = PreferenceFile::Current().Find(key);
    return value.is_number_float() ? value.get<float>() : defaultValue;
}

std::string PlayerPreferences::GetString(std::string_view key, std::string_view defaultValue) {
    const Json& value = PreferenceFile::Current().Find(key);
    return value.is_string() ? value.get<std::string>() : std::string(defaultValue);
}

void PlayerPreferences::SetInt(std::string_view key, int value) {
    PreferenceFile::Current().Edit()[key] = value;
}

void PlayerPreferences::SetFloat(std::string_view key, float value) {
    PreferenceFile::Current().Edit()[key] = value;
}

void PlayerPreferences::SetString(std::string_view key, std::string_view value) {
    PreferenceFile::Current().Edit()[key] = value;
}

bool PlayerPreferences::HasKey(std::string_view key) {
    return !PreferenceFile::Current().Find(key).is_null();
}

void PlayerPreferences::DeleteKey(std::string_view key) {
    PreferenceFile::Current().Edit().erase(key);
}

void PlayerPreferences::DeleteAll() {
    PreferenceFile::Current().Edit().clear();
}

bool PlayerPreferences::Save() {
    return PreferenceFile::Current().Save();
}

} // namespace sorrelwick
