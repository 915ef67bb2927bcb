#pragma once

#include "economy/common/CashWindow.h"

namespace sorrelwick {

/// Asks for the WeChat account that a withdrawal would go to. It closes at the next refresh of the player's
/// data, which a binding brings about.
class GetMoneyBindWeChatWindow final : public CashWindow {
public:
    GetMoneyBindWeChatWindow() : CashWindow({.playsSounds = false, .closeButtonDelay = {}}) {}

    void CloseSelfWinodw() override;

private:
    void RegisterEvents() override;
    void On_Btn_BindWechat_Clicked(const InputUIOnClickEvent& click);
};

} // namespace sorrelwick
