#pragma once

#include "game/windows/GameScreenWindow.h"

namespace sorrelwick {

/// The frame of the home screen: the balance, the entries to the reward features and the three tabs. It lies
/// above the page of the active tab, and takes only the presses on its own buttons.
class Game_MainWindow final : public GameScreenWindow {
public:
    /// Scatters red packets over the screen, and flies them into the balance.
    void FloatPocket();
    /// Goes to the cash-out tab, as a press on it does.
    void On_Btn_TiXianDown_Clicked() { OpenCashOut("Btn_TiXianDown"); }
    /// The cash-out page is about to open: makes its tab the active one.
    void TiXianOpenSuccess();
    /// Opens the daily tasks, to which the template has no button.
    void OpenDailyTasks();

private:
    enum class Tab { Answer, Tasks, CashOut };

    void OnOpen() override;
    void Update() override;
    void ResetValues();
    void RegisterButtons();
    void RegisterEvents();
    /// The button clicks, locks itself for a moment, and runs the action.
    void AddFeatureButton(std::string_view name, Action action);
    void AcknowledgePress(std::string_view button);

    void On_Btn_DaTi_Clicked();
    void On_Btn_RenWu_Clicked();
    void ShowTasks();
    void OpenCashOut(std::string_view pressedButton);
    void ShowTab(Tab tab);
    void RaiseTab(Tab active);
    void BringToFront() { Object().SetAsLastSibling(); }

    void CheckIsOpenPromotionApps();
    void CheckIsOpenCash();
    void FreshUserInfo();
    void FreshStorage();
    void OpenLuckyPocket();
    void On_Btn_XingYun_Clicked();
    void HideLuckyPocket() { SetActive("Btn_XingYun", false); }

    /// Starts the countdown to the next pending cash.
    void CheckCanClickDaiLingqu();
    void DisplayDaiLingQu(int tick);
    void On_Btn_DaiLingQu_Clicked();
    void WatchPendingCashAd();

    void CountDebugTap();

    /// 0 while the pending cash can be taken.
    int m_countdownTimer = 0;
    int m_clickRenwuCount = 0;
    /// The taps that have followed the first, while they are being counted.
    std::optional<int> m_debugClickNum;
};

} // namespace sorrelwick
