#pragma once

#include "debug/overlay/Debugger.h"

namespace sorrelwick {

/// The debugger overlay with the game's own commands.
class RuntimeDebugTool final : public Debugger {
public:
    /// The first use brings up the overlay.
    static RuntimeDebugTool* Instance();

    debugger::DebuggerType GetDebuggerType() override;
    void StartForPartialCustomMethods() override;

    /// The ids of this player and device with their labels, as the button "基本信息" last gathered them.
    const std::string& UserInfo() const { return m_userInfo; }

private:
    void Common_ShowUserInfo();

    std::string m_userInfo;
};

} // namespace sorrelwick
