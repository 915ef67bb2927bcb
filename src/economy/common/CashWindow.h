#pragma once

#include "ui/window/UIAnimatedWindowBase.h"

namespace sorrelwick {

/// How one cash window differs from the others.
struct CashWindowTraits {
    /// The window-open and the window-close sound.
    bool playsSounds = true;
    /// "Btn_Close" appears this many seconds after the open, and goes when the close begins. With none, it is
    /// left alone.
    std::optional<float> closeButtonDelay = 2;
    /// While "Btn_Close" is hidden, no other button and no Escape closes the window either.
    bool closeNeedsButton = true;
    /// From the open to the start of the close.
    bool showsBanner = false;
    bool showsNativeAd = false;
    /// The open counts towards the next half-screen ad.
    bool bringsHalfScreenAd = false;
};

/// Base of the economy's pop-ups: the view on "Go_Panel" pops up over a dimmer, and "Btn_Close" or Escape
/// sends it away again. Templates start from the part `CashModal`.
///
///     GetMoneyStorageWindow() : CashWindow({.showsBanner = true, .bringsHalfScreenAd = true}) {}
class CashWindow : public UIAnimatedWindowBase {
public:
    /// Asks the window to close, which it may refuse. "Btn_Close" and Escape come here.
    virtual void CloseSelfWinodw();
    /// The key is used up even when the close is refused.
    bool OnEscapeActive() override;

    /// From an accepted close to the next open.
    bool IsClosing() const { return m_isClosing; }

protected:
    explicit CashWindow(const CashWindowTraits& traits = {}) : m_traits(traits) {}

    /// The steps of an open, in order. If the first throws, the window closes unseen; the panel is showing
    /// by the second; "Btn_Close" already has its listener in the third.
    virtual void ReadOpenParams() {}
    virtual void ResetValues() {}
    virtual void RegisterEvents() {}

    /// Repeats what the player sees and hears of the open, unless the window is on its way out.
    void PresentAgain();

    /// Whether the standard close would be accepted now.
    bool CanClose();
    /// Starts the close whatever "Btn_Close" shows. False if the window is closed or closing already.
    bool BeginClose();

    void OnInit() override;
    void OnClose() override;

private:
    void OnOpen() final;
    bool Escape2CloseWindow() const final { return true; }
    void Present();
    void OpenAds() const;
    void RemoveAds() const;
    void FadeDimmer(float visibility);

    CashWindowTraits m_traits;
    Ref<UIView> m_panel;
    bool m_isClosing = false;
    int m_closeButtonTimer = 0;
};

} // namespace sorrelwick
