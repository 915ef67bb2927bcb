#pragma once

#include "economy/common/CashWindow.h"

namespace sorrelwick {

/// Confirms a payout. Its parameter is the amount in yuan: a number, or a text with or without "元".
class GetMoneySuccessWindow final : public CashWindow {
public:
    GetMoneySuccessWindow()
        : CashWindow({.closeButtonDelay = 1, .showsBanner = true, .showsNativeAd = true}) {}

private:
    void ReadOpenParams() override;
    void ResetValues() override;
    void RegisterEvents() override;

    std::string m_yuan;
};

} // namespace sorrelwick
