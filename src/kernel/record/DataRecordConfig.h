#pragma once

#include <string>
#include <string_view>

namespace sorrelwick {

/// How records are kept, from the built-in resource "Preferences/Preferences_DataRecord".
struct DataRecordConfig {
    static constexpr std::string_view DATA_RECORD_CONFIG_DIR_PATH = "Assets/Resources/Preferences/";
    static constexpr std::string_view DATA_RECORD_CONFIG_FILE = "Preferences_DataRecord";

    bool m_isEncryptRecord = true;
    /// Whether everything is saved on pause, on loss of focus and on quit.
    bool m_isAutoSave = true;
    /// Whether everything is saved after each write.
    bool m_isSaveEachTime = false;

    static bool S_IsEncryptRecord() { return Instance().m_isEncryptRecord; }
    static bool S_IsAutoSave() { return Instance().m_isAutoSave; }
    static bool S_IsSaveEachTime() { return Instance().m_isSaveEachTime; }

    /// Loaded on first use. A missing resource is logged and gives the defaults.
    static const DataRecordConfig& Instance();
    static const DataRecordConfig& LoadInstance();
    static void Unload();
    static std::string AssetsResourcesPath2Path(std::string_view path);
};

} // namespace sorrelwick
