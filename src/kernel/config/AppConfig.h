#pragma once

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>

namespace sorrelwick {

/// The six parts of a full version text, such as "1.0.0.100.release.desktop".
struct VersionInfo {
    std::string major, minor, patch, build, type, desc;

    bool operator==(const VersionInfo&) const = default;
};

/// The settings asset with the app's version.
class AppConfig {
public:
    static constexpr std::string_view APP_CONFIG_DIR_PATH = "Assets/Resources/";
    static constexpr std::string_view APP_CONFIG_FILE = "AppConfig";

    /// Loads the asset at first use. A missing one is logged, and gives empty versions.
    static AppConfig& Instance();
    /// Reads the asset afresh.
    static AppConfig& LoadInstance();
    /// Makes the next `Instance` load it again.
    static void Unload();
    static std::string AssetsResourcesPath2Path(std::string_view path);

    const std::string& MainVersion() const { return m_mainVersion; }
    int VersionCode() const { return m_versionCode; }
    const std::string& AppVersion() const { return m_appVersion; }
    const std::string& ResVersion() const { return m_resVersion; }

    /// All empty unless the app version has exactly six parts.
    VersionInfo GetAppVersionInfo() const;
    /// The same for the resource version, but then its build is "0".
    VersionInfo GetResVersionInfo() const;
    /// The first three parts of the app version, whatever `MainVersion` says.
    std::string GetMainVersion() const;
    /// Takes "build.type.desc".
    void SetUpdatedResVersionInfo(std::string_view lastThreeIndexInfo);

private:
    std::string m_mainVersion;
    int m_versionCode = 0;
    std::string m_appVersion;
    std::string m_resVersion;

    BOOST_DESCRIBE_CLASS(AppConfig, (), (), (), (m_mainVersion, m_versionCode, m_appVersion, m_resVersion))
};

} // namespace sorrelwick
