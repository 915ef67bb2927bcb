#pragma once

#include "net/INetHost.h"
#include "net/pipeline/Query.h"

#include <atomic>

namespace sorrelwick {

/// What every request says about the app, the device and the player.
class CommonParams {
public:
    static constexpr std::string_view DeviceIdSuffix = "qzVersionTwo";

    /// Reads everything afresh, and forgets the login.
    void InitCommonParams();
    /// Reads again the few facts that can change while the game runs.
    void RefreshCommonParams();
    static void RefreshUserAgentInfo();

    /// The fourteen common fields, stamped with the current time.
    QueryMap GetCommonMap() const;
    void AddMapSign(QueryMap& map) const;

    /// The device's tools may need a moment before they know it.
    bool HasDeviceId() const;
    const std::string& OpenUid() const { return m_openUid; }
    void SetOpenUid(std::string_view openUid) { m_openUid = openUid; }

private:
    std::string m_appKey, m_appSecret;
    std::string m_appVersion;
    int m_appVersionCode = 0;
    std::string m_channel, m_deviceId, m_openUid;
    DeviceFlags m_flags;
    bool m_isAccessibilityEnabled = false;
    /// Shared with the validity check, which answers on a thread of its own and may outlive this object.
    std::shared_ptr<std::atomic<bool>> m_isFlagged = std::make_shared<std::atomic<bool>>(false);
};

} // namespace sorrelwick
