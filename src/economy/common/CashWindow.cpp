/*
 * Runs a cash window from open to close. An open reads the parameters first, then shows the panel,
 * lets the subclass fill it, brings the ads and adds the listeners. A close takes two steps:
 * BeginClose sends the panel away, and Close is only handed on as the callback. In between,
 * m_isClosing turns away a second close and a repeat of the open.
 */
#include "economy/common/CashWindow.h"

#include "app/AppBoot.h"
#include "economy/CashMgr.h"
#include "kernel/timer/ITimerManager.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/widgets/UIView.h"
#include "resources/audio/AudioMgr.h"
#include "ui/window/UIManager.h"

namespace sorrelwick {

namespace {

constexpr std::string_view Panel = "Go_Panel";
constexpr std::string_view CloseButton = "Btn_Close";
constexpr float HalfScreenAdDelay = 1;

} // namespace

void CashWindow::OnInit() {
    UIAnimatedWindowBase::OnInit();
    // An instance that comes back from the pool is initialised again.
    if (!std::exchange(m_panel, Ref(GetUIView(Panel))))
        m_panel->visibilityChanged += {this, &CashWindow::FadeDimmer};
}

void CashWindow::OnOpen() {
    UIAnimatedWindowBase::OnOpen();
    try {
        ReadOpenParams();
    } catch (...) {
        // Left open, it would dim the screen with no button to close it.
        Close();
        throw;
    }
    // Reset here and not in OnClose, so that a window from the pool can close again while
    // IsClosing stays true until this open.
    m_isClosing = false;
    FadeDimmer(0);
    Present();
    AddOnClickListener(CloseButton, {this, &CashWindow::CloseSelfWinodw});
    RegisterEvents();
}

void CashWindow::PresentAgain() {
    if (IsOpen() && !m_isClosing)
        Present();
}

// Shared by OnOpen and PresentAgain. A repeat runs ResetValues again but neither ReadOpenParams
// nor RegisterEvents, so the claim or other parameters stay and no listener is added twice.
void CashWindow::Present() {
    if (m_traits.playsSounds)
        AudioMgr::Sound_10();
    // In a repeat, the timer of the earlier pass may still be waiting.
    AppBoot::Timer().Cancel(m_closeButtonTimer);
    if (m_traits.closeButtonDelay)
        m_closeButtonTimer = AppBoot::Timer().Post2Scale({this, [this] { SetActive(CloseButton, true); }},
                                                         *m_traits.closeButtonDelay);
    m_panel->Show();
    ResetValues();
    OpenAds();
}

void CashWindow::CloseSelfWinodw() {
    if (CanClose())
        BeginClose();
}

bool CashWindow::OnEscapeActive() {
    CloseSelfWinodw();
    return true;
}

bool CashWindow::CanClose() {
    return IsOpen() && !m_isClosing &&
           (!m_traits.closeNeedsButton || GetGameObject(CloseButton).IsActiveInHierarchy());
}

bool CashWindow::BeginClose() {
    if (!IsOpen() || m_isClosing)
        return false;
    m_isClosing = true;
    RemoveAds();
    if (m_traits.closeButtonDelay) {
        AppBoot::Timer().Cancel(m_closeButtonTimer);
        // Hidden again so that a reused instance does not start its next wait with the button
        // already showing.
        SetActive(CloseButton, false);
    }
    CashMgr::Instance().CloseUIView(*m_panel, {this, &CashWindow::Close});
    return true;
}

void CashWindow::OnClose() {
    if (m_traits.playsSounds)
        AudioMgr::Sound_9();
}

void CashWindow::OpenAds() const {
    CashMgr& cash = CashMgr::Instance();
    if (m_traits.showsBanner)
        cash.OpenBanner();
    if (m_traits.showsNativeAd)
        cash.OpenNative();
    if (m_traits.bringsHalfScreenAd)
        cash.PlayHalfInterstitialAd(HalfScreenAdDelay);
}

void CashWindow::RemoveAds() const {
    CashMgr& cash = CashMgr::Instance();
    if (m_traits.showsBanner)
        cash.RemoveBanner();
    if (m_traits.showsNativeAd)
        cash.RemoveNative();
}

void CashWindow::FadeDimmer(float visibility) {
    if (const SceneObject* dimmer = Object().FindChild("Dimmer"))
        dimmer->RequireComponent<CanvasGroup>().SetAlpha(visibility);
}

} // namespace sorrelwick
