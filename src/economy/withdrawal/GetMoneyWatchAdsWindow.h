#pragma once

#include "economy/common/CashWindow.h"

namespace sorrelwick {

/// The balance and the withdrawal products as a pop-up. Nothing opens it.
class GetMoneyWatchAdsWindow final : public CashWindow {
public:
    GetMoneyWatchAdsWindow() : CashWindow({.playsSounds = false, .bringsHalfScreenAd = true}) {}

private:
    void ResetValues() override { FresnInfo(); }
    void RegisterEvents() override;
    void FresnInfo();
};

} // namespace sorrelwick
