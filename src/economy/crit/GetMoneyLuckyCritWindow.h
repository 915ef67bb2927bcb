#pragma once

#include "economy/common/CashWindow.h"
#include "economy/crit/CritPocket.h"

namespace sorrelwick {

/// The lucky crit: each ad pushes a bar on, and three pockets along it open as it reaches them.
class GetMoneyLuckyCritWindow final : public CashWindow {
public:
    GetMoneyLuckyCritWindow() : CashWindow({.bringsHalfScreenAd = true}) {}

    /// While the description is showing, only that closes.
    void CloseSelfWinodw() override;

private:
    void OnInit() override;
    void ResetValues() override;
    void RegisterEvents() override;

    void FreshInfo();
    void OnChangeSlider();
    /// The progress itself, or the mark that it misses only by a rounding error.
    float Snapped(float progress) const;

    void WatchAd(const InputUIOnClickEvent& click);
    void VerifyAd();
    void FetchProgress();
    void RaiseBar();

    void OpenPocket(int index);
    void OnPocketPaid(int index);
    void HideDescription();

    std::vector<std::unique_ptr<CritPocket>> m_pockets;
    /// Where the bar stands, or is going.
    float m_process = 0;
};

} // namespace sorrelwick
