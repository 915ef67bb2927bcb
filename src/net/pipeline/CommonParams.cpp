#include "net/pipeline/CommonParams.h"

#include "kernel/config/AppConfig.h"
#include "kernel/record/IDataRecordHelper.h"
#include "net/HTTPNetMgr.h"
#include "platform/http/Http.h"
#include "platform/native/SystemInfo.h"
#include "platform/storage/Settings.h"

namespace sorrelwick {

namespace {

std::string Flag(bool isSet) {
    return isSet ? "1" : "0";
}

} // namespace

void CommonParams::InitCommonParams() {
    m_appKey = HTTPNetMgr::AppKey();
    m_appSecret = Settings::GetString("appSecret");
    m_appVersion = AppConfig::Instance().MainVersion();
    m_appVersionCode = AppConfig::Instance().VersionCode();

    INetHost& host = INetHost::Current();
    host.Records().SetInt("CurrentVerCode", m_appVersionCode);
    m_channel = host.ChannelId();
    m_deviceId = host.DeviceId(DeviceIdSuffix);
    m_openUid.clear();
    RefreshCommonParams();
    m_isAccessibilityEnabled |= host.IsAccessibilityEnabled();
    host.CheckDeviceValidity([isFlagged = m_isFlagged](int result) { *isFlagged = result != 0; });
}

void CommonParams::RefreshCommonParams() {
    m_flags = INetHost::Current().ReadDeviceFlags();
}

void CommonParams::RefreshUserAgentInfo() {
    std::string device = std::string(SystemInfo::PlatformName) + ";" + SystemInfo::OperatingSystem() + ";" +
                         SystemInfo::DeviceModel();
    std::erase_if(device, [](char character) { return character == '(' || character == ')'; });
    Http::SetUserAgent("brontal(" + device + ")");
}

QueryMap CommonParams::GetCommonMap() const {
    return {
        {"app_key", m_appKey},
        {"app_ts", HTTPNetMgr::GetCurrentTimeStamp()},
        {"baffle_mode", Flag(m_isAccessibilityEnabled)},
        {"channel", m_channel},
        {"dev_mode", Flag(m_flags.isDevMode)},
        {"device_id", m_deviceId},
        {"open_uid", m_openUid},
        {"root", Flag(m_flags.isRooted)},
        {"sim_count", std::to_string(m_flags.simCount)},
        {"simulator", Flag(m_flags.isEmulator)},
        {"smeng_b", Flag(*m_isFlagged)},
        {"up", std::string(HTTPNetMgr::GetPlatformUp())},
        {"ver_code", std::to_string(m_appVersionCode)},
        {"ver_name", m_appVersion},
    };
}

void CommonParams::AddMapSign(QueryMap& map) const {
    map.emplace("app_sign", GetSign(map, m_appSecret));
}

bool CommonParams::HasDeviceId() const {
    return m_deviceId != DeviceIdSuffix;
}

} // namespace sorrelwick
