#pragma once

#include "economy/common/CashWindow.h"

namespace sorrelwick {

/// A cash prize of the wheel that could not be paid at once: the player binds a wallet and takes it, or
/// leaves it to become coupons. Opened with the amount in yuan.
class GetMoneySpinWheelCashWindow final : public CashWindow {
public:
    GetMoneySpinWheelCashWindow()
        : CashWindow({.playsSounds = false, .showsBanner = true, .showsNativeAd = true}) {}

    /// The buttons say what becomes of the prize; Escape just closes.
    void CloseSelfWinodw() override;
    bool OnEscapeActive() override;

    /// A newer prize takes the place of the one on offer.
    void ShowPrize(std::string yuan);

private:
    void ReadOpenParams() override { ShowPrize(OpenParamAt(0).ToString()); }
    void ResetValues() override;
    void RegisterEvents() override;

    void TakeIt(const InputUIOnClickEvent& click);

    std::string m_cash;
};

} // namespace sorrelwick
