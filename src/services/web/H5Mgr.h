#pragma once

#include "kernel/singleton/MonoSingleton.h"
#include "platform/math/Rect.h"
#include "ui/window/UITypes.h"

namespace sorrelwick {

class WebView;

/// Shows the operator's web pages, one at a time, in a web view above the UI.
class H5Mgr final : public TMonoSingleton<H5Mgr> {
public:
    /// The privacy policy and the user, settlement and partner agreements, each in an `XieyiWindow`.
    void OpenYinsi();
    void OpenYonghu();
    void OpenJiesuan();
    void OpenYunzhanghu();
    /// The ranking by play time, in a `WebBroserWindow`.
    void OpenRankTime();
    /// Customer service, closing the account and the withdrawal records. With no window around them, the back
    /// key closes them.
    void OpenKefu();
    void OpenZhuxiao();
    void OpenTixian();
    /// The game has no rank window to open. One would take `OnRankWindowOpened` as its open callback.
    void OpenRank() {}
    void OnRankWindowOpened(UIWindowBase& window, const UIParams& parameters);

    /// Where a page lies on a screen of that size, in its pixels from the top left.
    using FrameLayout = Rect (*)(Vector2 screen);

    /// Replaces the web view. The frame is in screen pixels from the top left, and stays where it is.
    void OpenUrlInternal(std::string_view fullUrlAddress, Rect frame);
    /// The same with a frame that is laid out again whenever the screen changes its size.
    void OpenUrlInternal(std::string_view fullUrlAddress, FrameLayout layout);
    /// Only hides the web view; its page stays loaded.
    void CloseUrlInternal();
    void DestroyUrlInternal();
    /// The same with a fade.
    void TempHide();
    void TempShow();

    /// Opens the system's browser, but only for an http or https address.
    void OpenUrlExternal(std::string_view fullUrlAddress);

    /// Handles a message of the rank page.
    void RankScheme(WebView& webView, const std::string& message);

private:
    void Update() override;
    void OpenAgreement(std::string_view title, std::string_view path);

    Ref<WebView> m_webView;
    FrameLayout m_layout = nullptr;
    /// For which the frame was laid out.
    Vector2 m_screen;
};

} // namespace sorrelwick
