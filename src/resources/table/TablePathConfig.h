#pragma once

#include "resources/PathConfig.h"

namespace sorrelwick {

/// What the table asset is called, and whether its entries are enciphered.
struct TablePathConfig : PathConfig<TablePathConfig> {
    static constexpr const char* AssetName = "Preferences_TableConfig";
    static constexpr const char* MissingMessage = "Not Find Default TablePath Config File!";

    std::string m_exportTableConfigFile = "table_json_config";
    bool m_isEncryptConfigJson = true;

    /// These throw when there are no settings.
    static std::string S_ExportTableConfigFile() { return Required().m_exportTableConfigFile; }
    static bool S_IsEncryptConfigJson() { return Required().m_isEncryptConfigJson; }
    static std::string AssetPath(std::string_view suffix = {}) {
        return Format("Assets/Res/AssetBundle/FileBundle/TableConfig/{0}{1}.asset", S_ExportTableConfigFile(),
                      suffix);
    }
};
BOOST_DESCRIBE_STRUCT(TablePathConfig, (), (m_exportTableConfigFile, m_isEncryptConfigJson))

} // namespace sorrelwick
