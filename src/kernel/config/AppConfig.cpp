#include "kernel/config/AppConfig.h"

#include "kernel/config/SettingsAsset.h"
#include "kernel/log/Log.h"
#include "platform/core/RunState.h"

#include <algorithm>

namespace sorrelwick {
namespace {

struct LoadedAppConfig {
    AppConfig config;
    bool isLoaded = false;
};

std::optional<VersionInfo> SplitVersion(std::string_view text) {
    if (std::count(text.begin(), text.end(), '.') != 5)
        return std::nullopt;
    const auto nextPart = [&text] {
        std::string part(text.substr(0, text.find('.')));
        text.remove_prefix(std::min(part.size() + 1, text.size()));
        return part;
    };
    return VersionInfo{nextPart(), nextPart(), nextPart(), nextPart(), nextPart(), nextPart()};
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
    loaded = {asset.value_or(AppConfig()), true};
    return loaded.config;
}

void AppConfig::Unload() {
    RunState::Get<LoadedAppConfig>() = {};
}

std::string AppConfig::AssetsResourcesPath2Path(std::string_view path) {
    return std::string(path.substr(APP_CONFIG_DIR_PATH.size()));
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

void AppConfig::SetUpdatedResVersionInfo(std::string_view lastThreeIndexInfo) {
    m_resVersion = GetMainVersion().append(".").append(lastThreeIndexInfo);
}

} // namespace sorrelwick
