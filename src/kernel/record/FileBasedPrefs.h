#pragma once

#include "platform/core/Delegate.h"

#include <optional>
#include <string>
#include <string_view>

namespace sorrelwick {

struct FileBasedPrefsSaveFileModel;

/// The key-value store in the player's save file. The file is read on first access; changes stay in memory
/// until `ManualySave`. Texts, integers, floats and bools are four independent lists. Main thread only.
class FileBasedPrefs {
public:
    /// Tells a missing key from an empty text.
    static std::optional<std::string> FindString(std::string_view key);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static bool GetBool(std::string_view key, bool defaultValue = false);

    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetBool(std::string_view key, bool value);

    static bool HasKey(std::string_view key);
    static bool HasKeyForString(std::string_view key);
    static bool HasKeyForInt(std::string_view key);
    static bool HasKeyForFloat(std::string_view key);
    static bool HasKeyForBool(std::string_view key);

    static void DeleteKey(std::string_view key);
    static void DeleteString(std::string_view key);
    static void DeleteInt(std::string_view key);
    static void DeleteFloat(std::string_view key);
    static void DeleteBool(std::string_view key);
    /// Empties the file too, at once.
    static void DeleteAll();

    static bool Load();
    /// False, and logged, when the file could not be written; the old one is then still whole.
    static bool ManualySave();
    /// Runs when writes begin to fail, the disk being full or read-only, so that the player can be told;
    /// again only after one has succeeded. At once, if they are failing already.
    static void SetOnSaveFailing(Action onFailing);

    /// Whether the file is enciphered. The value at the first access also decides the file's name.
    static bool IsEncrypt();
    static void SetIsEncrypt(bool isEncrypt);

    /// The model in memory. A file that cannot be read is reported and set aside as "<name>.bad".
    static FileBasedPrefsSaveFileModel& GetSaveFile();
    /// Writes `data`, which the next access reads back.
    static bool OverwriteLocalSaveFile(const FileBasedPrefsSaveFileModel& data);
    static std::string GetSaveFilePath();
    static bool DoesSaveFileExist();
    /// The file's text as it is stored, so enciphered if the file is.
    static std::string GetSaveFileAsJson();
};

} // namespace sorrelwick
