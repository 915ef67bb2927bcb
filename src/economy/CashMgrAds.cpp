/*
 * Shows ads the player did not ask for, and opens and removes the native and banner ones. Two ways
 * lead to ShowHalfInter: a pause of seven seconds after a pointer press, and the third counted
 * opening by an active player. Both use the state behind Ads(), so a half-screen ad already on
 * show keeps the idle countdown from bringing another.
 */
#include "ads/AdMgr.h"
#include "ads/windows/RewardCountDownWindow.h"
#include "app/AppBoot.h"
#include "economy/CashMgr.h"
#include "economy/common/Flows.h"
#include "game/GameRecords.h"
#include "kernel/timer/ITimerManager.h"
#include "net/NetData.h"
#include "net/records/UserRecords.h"
#include "platform/input/Input.h"
#include "ui/window/UIManager.h"

#include <algorithm>

namespace sorrelwick {

namespace {

constexpr int IdleSeconds = 7;
constexpr int LastUndisturbedQuestion = 10;
constexpr int OpeningsPerAd = 3;

constexpr const char* UndisturbedWindows[] = {"Guide3DMaskWindow", "GuideWindow", "OpenNotifySettingWindow",
                                              "GetMoneyPhoneCheckWindow", "GetMoneyBindWeChatWindow"};

struct UnaskedAds {
    int idleTimer = 0;
    int openings = 0;
    bool isHalfScreenOpen = false;
    bool isNativeOpen = false;
};

UnaskedAds& Ads() {
    return RunState::Get<UnaskedAds>();
}

// The flag goes up before the ad is requested and comes down only in onAdClose. Until then
// MayDisturb answers no.
void ShowHalfInter() {
    Ads().isHalfScreenOpen = true;
    AdMgr::Instance().ShowHalfInterstitialAd(AdSlotEnum::OneHalfInterstitial,
                                             {.onAdClose = [] { Ads().isHalfScreenOpen = false; }});
}

// The comparison is strict: question 10 is still left in peace, and question 11 is the first on
// which an idle ad may come.
bool MayDisturb() {
    return !Ads().isHalfScreenOpen && std::ranges::none_of(UndisturbedWindows, [](const char* name) {
        return UIManager::GetUI(name);
    }) && QuizRecords::CurrentQuestionNum.Get() > LastUndisturbedQuestion;
}

// The conditions are tested again on each call, because a guide window may have opened since the
// press. The countdown then cancels itself.
void CountDownHalfInter(int idleSeconds) {
    if (!MayDisturb())
        AppBoot::Timer().Cancel(Ads().idleTimer);
    else if (idleSeconds == IdleSeconds && !UIManager::GetUI<RewardCountDownWindow>())
        UIManager::OpenUIWindow<RewardCountDownWindow>({Action{&ShowHalfInter}});
}

bool IsActivePlayer() {
    const NetData& data = NetData::Instance();
    const auto checkIn = data.CheckInInfo();
    return checkIn && checkIn->active_degree > 0 && data.TotalLevelPocketGetNum() > 0;
}

} // namespace

// An accepted press replaces the running countdown, so only an unbroken pause gets as far as
// IdleSeconds.
void CashMgr::PlayHalfInterAutoOnTime() {
    if (!Input::Current().WasPointerPressed() || !Flows::IsCashModuleOn() || !MayDisturb())
        return;
    AppBoot::Timer().Cancel(Ads().idleTimer);
    Ads().idleTimer = AppBoot::Timer().Post2Scale(&CountDownHalfInter, 1, IdleSeconds);
}

// The counter stands last in the condition, so openings with the cash module off or by an inactive
// player are not counted. Counts 1 and 2 return, 3 goes on to the ad.
void CashMgr::PlayHalfInterstitialAd(float time) {
    if (!Flows::IsCashModuleOn() || !IsActivePlayer() || ++Ads().openings < OpeningsPerAd)
        return;
    Flows::After(time, [] {
        ShowHalfInter();
        Ads().openings = 0;
    });
}

void CashMgr::OpenNative() {
    // The exchange yields the former state, so repeated calls show one ad until RemoveNative
    // lowers the flag.
    if (!std::exchange(Ads().isNativeOpen, true))
        AdMgr::Instance().ShowNativeAd(AdSlotEnum::OneNative);
}

void CashMgr::RemoveNative() {
    AdMgr::Instance().RemoveNativeAd(AdSlotEnum::OneNative);
    Ads().isNativeOpen = false;
}

void CashMgr::MainWindowTryRemoveBanner() {
    if (HasMainWindowBottomBanner)
        AdMgr::Instance().RemoveBannerAd(AdSlotEnum::OneBanner);
}

} // namespace sorrelwick
