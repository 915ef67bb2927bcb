#pragma once

#include "economy/common/CashWindow.h"

namespace sorrelwick {

/// Binds a name and an identity number to the withdrawal account.
class GetMoneyBindIDWindow final : public CashWindow {
public:
    GetMoneyBindIDWindow() : CashWindow({.closeButtonDelay = {}, .closeNeedsButton = false}) {}

private:
    void RegisterEvents() override;
    void On_Btn_Check_Clicked(const InputUIOnClickEvent& click);
    void OnBindSuccess();
};

} // namespace sorrelwick
