/*
 * Holds the record settings for the current run: the first `Instance` loads them, and after
 * `Unload` the next one loads them again.
 */
#include "kernel/record/DataRecordConfig.h"

#include "kernel/config/SettingsAsset.h"
#include "kernel/log/Log.h"
#include "platform/core/RunState.h"

namespace sorrelwick {

// Names the fields for reflection; a new setting has to be listed here as well.
BOOST_DESCRIBE_STRUCT(DataRecordConfig, (), (m_isEncryptRecord, m_isAutoSave, m_isSaveEachTime))

namespace {

std::optional<DataRecordConfig>& Held() {
    return RunState::Get<std::optional<DataRecordConfig>>();
}

} // namespace

const DataRecordConfig& DataRecordConfig::Instance() {
    return Held() ? *Held() : LoadInstance();
}

const DataRecordConfig& DataRecordConfig::LoadInstance() {
    const auto asset = LoadSettingsAsset<DataRecordConfig>(
        AssetsResourcesPath2Path(DATA_RECORD_CONFIG_DIR_PATH).append(DATA_RECORD_CONFIG_FILE));
    if (!asset)
        Log::Error("Not Find DataRecord Config File.");
    // The defaults are held like loaded values, so a missing resource is not looked for again on
    // every read.
    return Held().emplace(asset.value_or(DataRecordConfig()));
}

void DataRecordConfig::Unload() {
    Held().reset();
}

std::string DataRecordConfig::AssetsResourcesPath2Path(std::string_view path) {
    return BuiltInResources::WithoutPrefix(path);
}

} // namespace sorrelwick
