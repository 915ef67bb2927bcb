#pragma once

#include "economy/common/CashWindow.h"

namespace sorrelwick {

/// The list of the day's tasks.
class GetMoneyDailyTaskWindow final : public CashWindow {
public:
    GetMoneyDailyTaskWindow() : CashWindow({.closeNeedsButton = false, .bringsHalfScreenAd = true}) {}

private:
    void ResetValues() override { FreshInfo(); }
    void RegisterEvents() override;

    void FreshInfo();
};

} // namespace sorrelwick
