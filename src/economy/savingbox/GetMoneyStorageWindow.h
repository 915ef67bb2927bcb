#pragma once

#include "economy/common/CashWindow.h"

namespace sorrelwick {

/// The saving box: the gold that was put aside today, and the gold that an ad takes out now.
class GetMoneyStorageWindow final : public CashWindow {
public:
    GetMoneyStorageWindow() : CashWindow({.showsBanner = true, .bringsHalfScreenAd = true}) {}

private:
    void ResetValues() override { FreshInfo(); }
    void RegisterEvents() override;

    void FreshInfo();
    void Receive();

    int m_receivable = 0;
};

} // namespace sorrelwick
