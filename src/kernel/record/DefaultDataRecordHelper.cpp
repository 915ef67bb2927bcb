/*
 * Maps the record operations onto `PlayerPreferences`, adding what it lacks: bools, which go
 * through the integer methods, and a way to tell a missing text from an empty one.
 */
#include "kernel/record/DefaultDataRecordHelper.h"

#include "platform/storage/PlayerPreferences.h"

namespace sorrelwick {

// There is no separate loading step here, so this cannot fail.
bool DefaultDataRecordHelper::Load() {
    return true;
}

bool DefaultDataRecordHelper::Save() {
    return PlayerPreferences::Save();
}

bool DefaultDataRecordHelper::HasKey(std::string_view name) {
    return PlayerPreferences::HasKey(name);
}

void DefaultDataRecordHelper::DeleteKey(std::string_view name) {
    PlayerPreferences::DeleteKey(name);
}

void DefaultDataRecordHelper::DeleteAll() {
    PlayerPreferences::DeleteAll();
}

bool DefaultDataRecordHelper::GetBool(std::string_view name, bool defaultValue) {
    // The default makes the same trip as a stored value: true goes in as 1 and comes back as true.
    // A stored 2 also reads as true.
    return GetInt(name, defaultValue ? 1 : 0) != 0;
}

int DefaultDataRecordHelper::GetInt(std::string_view name, int defaultValue) {
    return PlayerPreferences::GetInt(name, defaultValue);
}

float DefaultDataRecordHelper::GetFloat(std::string_view name, float defaultValue) {
    return PlayerPreferences::GetFloat(name, defaultValue);
}

std::optional<std::string> DefaultDataRecordHelper::FindString(std::string_view name) {
    // A key that holds no text gives back whichever default it is asked with.
    std::string text = PlayerPreferences::GetString(name);
    // For a missing key the first read is empty and the second gives "none", so the result is
    // null. For a stored empty text both reads are empty, and the empty text is returned.
    if (text.empty() && !PlayerPreferences::GetString(name, "none").empty())
        return std::nullopt;
    return text;
}

void DefaultDataRecordHelper::SetBool(std::string_view name, bool value) {
    SetInt(name, value ? 1 : 0);
}

void DefaultDataRecordHelper::SetInt(std::string_view name, int value) {
    PlayerPreferences::SetInt(name, value);
}

void DefaultDataRecordHelper::SetFloat(std::string_view name, float value) {
    PlayerPreferences::SetFloat(name, value);
}

void DefaultDataRecordHelper::SetString(std::string_view name, std::string_view value) {
    PlayerPreferences::SetString(name, value);
}

} // namespace sorrelwick
