#pragma once

#include "economy/common/CashWindow.h"

namespace sorrelwick {

/// The list of the friends that the player has invited.
class GetMoneyGongXianWindow final : public CashWindow {
public:
    GetMoneyGongXianWindow() : CashWindow({.playsSounds = false, .closeButtonDelay = std::nullopt}) {}

private:
    void ResetValues() override;
};

} // namespace sorrelwick
