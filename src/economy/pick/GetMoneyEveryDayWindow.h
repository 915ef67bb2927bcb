#pragma once

#include "economy/common/CashWindow.h"

namespace sorrelwick {

/// The daily pick: each ad brings several cash amounts nearer, and a full one can be cashed out.
class GetMoneyEveryDayWindow final : public CashWindow {
public:
    GetMoneyEveryDayWindow() : CashWindow({.bringsHalfScreenAd = true}) {}

    /// While the rules are showing, only they close.
    void CloseSelfWinodw() override;

private:
    void ResetValues() override;
    void RegisterEvents() override;

    void FreshInfo();
    void WatchAd(const InputUIOnClickEvent& click);
    void ShowRules(const InputUIOnClickEvent& click);
    void HideRules() { SetActive("Go_NoticePanel", false); }
};

} // namespace sorrelwick
