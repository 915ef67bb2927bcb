#pragma once

#include "kernel/singleton/Singleton.h"

#include <string>
#include <string_view>

namespace sorrelwick {

/// The QA switch that the ads and the server client consult. In this build it can be recorded but is never
/// on.
class QATestMgr final : public Singleton<QATestMgr> {
public:
    static constexpr std::string_view Constant_IsQAMode = "QA_SWITCH";
    static constexpr std::string_view Constant_QADeviceId = "QA_DEVICEID";

    bool IsQAMode() const { return false; }
    /// The device id to send to the server.
    std::string GetQADeviceId(std::string deviceId) const { return deviceId; }

    void OpenQAMode();
    void CloseQAMode();
    void ShowQAMessage(std::string_view content);
    /// The debugger opens only by its hidden gesture.
    void AutoOpenDebugger() {}
};

} // namespace sorrelwick
