/*
 * Adapts the static `FileBasedPrefs` to the helper interface. It has no state of its own, so all
 * instances work on the same save file of the run.
 */
#include "kernel/record/FileBasedDataRecordHelper.h"

#include "kernel/record/FileBasedPrefs.h"

namespace sorrelwick {

bool FileBasedDataRecordHelper::Load() {
    // True even when the file could not be read, since the prefs then go on with an empty model.
    return FileBasedPrefs::Load();
}

bool FileBasedDataRecordHelper::Save() {
    // False when the file could not be written; the values stay in memory for a later save.
    return FileBasedPrefs::ManualySave();
}

bool FileBasedDataRecordHelper::HasKey(std::string_view name) {
    return FileBasedPrefs::HasKey(name);
}

void FileBasedDataRecordHelper::DeleteKey(std::string_view name) {
    FileBasedPrefs::DeleteKey(name);
}

void FileBasedDataRecordHelper::DeleteAll() {
    // Writes the emptied file at once, without waiting for `Save`.
    FileBasedPrefs::DeleteAll();
}

bool FileBasedDataRecordHelper::GetBool(std::string_view name, bool defaultValue) {
    return FileBasedPrefs::GetBool(name, defaultValue);
}

int FileBasedDataRecordHelper::GetInt(std::string_view name, int defaultValue) {
    return FileBasedPrefs::GetInt(name, defaultValue);
}

float FileBasedDataRecordHelper::GetFloat(std::string_view name, float defaultValue) {
    return FileBasedPrefs::GetFloat(name, defaultValue);
}

std::optional<std::string> FileBasedDataRecordHelper::FindString(std::string_view name) {
    return FileBasedPrefs::FindString(name);
}

void FileBasedDataRecordHelper::SetBool(std::string_view name, bool value) {
    // Kept as a bool, not as the integer that `DefaultDataRecordHelper` uses.
    FileBasedPrefs::SetBool(name, value);
}

void FileBasedDataRecordHelper::SetInt(std::string_view name, int value) {
    FileBasedPrefs::SetInt(name, value);
}

void FileBasedDataRecordHelper::SetFloat(std::string_view name, float value) {
    FileBasedPrefs::SetFloat(name, value);
}

void FileBasedDataRecordHelper::SetString(std::string_view name, std::string_view value) {
    FileBasedPrefs::SetString(name, value);
}

} // namespace sorrelwick
