/*
 * Keeps the one AppConfig in RunState, loads it on demand, and takes its version texts apart.
 * Unload and LoadInstance overwrite that record in place, so a reference from Instance shows the
 * new values afterwards.
 */
#include "kernel/config/AppConfig.h"

#include "kernel/config/SettingsAsset.h"
#include "kernel/log/Log.h"
#include "kernel/text/Split.h"
#include "platform/core/RunState.h"

namespace sorrelwick {
namespace {

struct LoadedAppConfig {
    AppConfig config;
    bool isLoaded = false;
};

std::optional<VersionInfo> SplitVersion(std::string_view text) {
    const std::vector<std::string> parts = Split(text, '.');
    if (parts.size() != 6)
        return std::nullopt;
    return VersionInfo{parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]};
}

} // namespace

AppConfig& AppConfig::Instance() {
    auto& loaded = RunState::Get<LoadedAppConfig>();
    return loaded.isLoaded ? loaded.config : LoadInstance();
}

AppConfig& AppConfig::LoadInstance() {
    const auto asset = LoadSettingsAsset<AppConfig>(APP_CONFIG_FILE);
    if (!asset)
        Log::Error("Not Find AppConfig File.");
    auto& loaded = RunState::Get<LoadedAppConfig>();
    // Marked as loaded even when the asset is missing, so that Instance does not read and log
    // again at each call. A malformed asset throws earlier and leaves the previous record.
    loaded = {asset.value_or(AppConfig()), true};
    return loaded.config;
}

void AppConfig::Unload() {
    RunState::Get<LoadedAppConfig>() = {};
}

std::string AppConfig::AssetsResourcesPath2Path(std::string_view path) {
    return BuiltInResources::WithoutPrefix(path);
}

VersionInfo AppConfig::GetAppVersionInfo() const {
    return SplitVersion(m_appVersion).value_or(VersionInfo());
}

VersionInfo AppConfig::GetResVersionInfo() const {
    return SplitVersion(m_resVersion).value_or(VersionInfo{.build = "0"});
}

std::string AppConfig::GetMainVersion() const {
    const auto version = SplitVersion(m_appVersion);
    return version ? version->major + "." + version->minor + "." + version->patch : "";
}

// Changes only the copy in memory, which the next load replaces. With app version
// "1.0.0.100.release.desktop", "120.release.desktop" gives "1.0.0.120.release.desktop".
void AppConfig::SetUpdatedResVersionInfo(std::string_view lastThreeIndexInfo) {
    m_resVersion = GetMainVersion().append(".").append(lastThreeIndexInfo);
}

} // namespace sorrelwick
