#pragma once

#include "economy/wheel/WheelSpin.h"
#include "ui/window/UIWindowBase.h"

namespace sorrelwick {

/// The daily lottery. The server draws the prize; the wheel only turns until it has, and then stops on it.
class ZhuanPanWindow final : public UIWindowBase {
public:
    /// Refused while the wheel turns. While the odds are showing, only they close.
    void CloseSelfWinodw();
    bool OnEscapeActive() override;

    /// The wheel's motion alone, with no draw and no prize. Sectors count from 1.
    void StartSpin() { m_spin.Start(); }
    void StartStopSpin(int sector) { m_spin.StopAt(sector); }

private:
    struct Prize {
        int id = 0;
        int rawAmount = 0;
        int type = 0;
    };

    void OnOpen() override;
    void Update() override;
    bool Escape2CloseWindow() const override { return true; }

    void RefreshUI();
    void ShowOdds(const InputUIOnClickEvent& click);
    void HideOdds() { SetActive("Go_GaiLv", false); }

    /// The steps of a draw. A free one leaves out the second and the third.
    void On_Btn_choujiang_Clicked();
    void WatchAd();
    void VerifyAd();
    void RequestDraw();
    void OnDrawn();
    void RunOnTo(const Prize& prize);

    void OnAdFailed();
    void OnDrawFailed();
    static void Present(const Prize& prize);

    WheelSpin m_spin;
    /// What the wheel is running on to.
    std::optional<Prize> m_prize;
};

} // namespace sorrelwick
