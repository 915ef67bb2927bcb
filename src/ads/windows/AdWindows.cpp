/*
 * Opens and closes the loading window and the windows that stand in for real ads. Windows that can
 * be closed from outside go through a `WindowSwitch` of their type, which remembers the last
 * request and applies it once the window is entered. The countdown windows are opened directly,
 * with their seconds and close action as parameters.
 */
#include "ads/windows/AdWindows.h"

#include "ads/windows/AdLoadingWindow.h"
#include "ads/windows/SimulateAdWindows.h"
#include "app/AppBoot.h"
#include "kernel/timer/ITimerManager.h"
#include "ui/window/UIManager.h"

namespace sorrelwick {

namespace {

constexpr int HalfInterstitialSeconds = 1;
constexpr int FullScreenSeconds = 3;
constexpr int RewardSeconds = 10;

/// Keeps one window open or closed, as it was last asked, although its first open takes a frame or more.
template <class Window>
class WindowSwitch : public Trackable {
public:
    static WindowSwitch& Instance() { return RunState::Get<WindowSwitch>(); }

    void Open(const UIParams& params = {}, TemplateSource source = {}) {
        m_isWanted = true;
        // While the window is there it is not opened again, so new `params` have no effect on it.
        if (!UIManager::GetUI<Window>())
            UIManager::OpenUIWindow(source, TypeName<Window>(), params, {this, &WindowSwitch::OnEntered});
    }

    void Close() {
        // If the window is still loading there is nothing to close yet, and the flag makes
        // `OnEntered` close it on arrival.
        m_isWanted = false;
        UIManager::CloseIfOpen<Window>();
    }

private:
    void OnEntered(UIWindowBase& window, const UIParams&) {
        // The last request wins: open, close and open again during one load leaves the flag true,
        // and the window stays.
        if (!m_isWanted)
            window.Close();
    }

    bool m_isWanted = false;
};

} // namespace

void AdWindows::OpenAdLoadingWindow(bool isReward) {
    const int look = isReward ? AdLoadingWindow::Reward : AdLoadingWindow::Interstitial;
    WindowSwitch<AdLoadingWindow>::Instance().Open({look}, {.isAsync = false});
}

void AdWindows::CloseAdLoadingWindow() {
    WindowSwitch<AdLoadingWindow>::Instance().Close();
}

void AdWindows::SimulateBannerAd() {
    WindowSwitch<SimulateAdBannerWindow>::Instance().Open();
}

void AdWindows::CloseSimulateBannerAd() {
    WindowSwitch<SimulateAdBannerWindow>::Instance().Close();
}

void AdWindows::SimulateNativeAd() {
    WindowSwitch<SimulateAdNativeWindow>::Instance().Open();
}

void AdWindows::CloseSimulateNativeAd() {
    WindowSwitch<SimulateAdNativeWindow>::Instance().Close();
}

void AdWindows::SimulateHalfinterstitalAd(const Action& onAdClose) {
    UIManager::OpenUIWindow<SimulateAdHalfinterstitalWindow>({HalfInterstitialSeconds, onAdClose});
}

void AdWindows::SimulateFullscreenAd(const Action& onAdClose) {
    UIManager::OpenUIWindow<SimulateAdFullscreenWindow>({FullScreenSeconds, onAdClose});
}

void AdWindows::SimulateRewardAd(const RewardCallbacks& callbacks) {
    // Both calls run before the window is requested, so the caller hears of the start first.
    callbacks.loadSuccess();
    callbacks.showStart();
    UIManager::OpenUIWindow<SimulateAdRewardWindow>({RewardSeconds, callbacks.adClose});
    // The callbacks are captured by value, because the caller's reference may be gone when the
    // timer fires ten seconds later.
    const auto finish = [callbacks] {
        callbacks.showEnd();
        callbacks.adReward();
    };
    AppBoot::Timer().Post2Scale(finish, RewardSeconds);
}

} // namespace sorrelwick
