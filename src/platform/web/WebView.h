#pragma once

#include "platform/core/Signal.h"
#include "platform/http/Http.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"
#include "platform/web/HtmlPainter.h"

namespace sorrelwick {

/// Shows a web page above every canvas, and takes the presses in its frame. The page scrolls up and down,
/// without bouncing, zoom or scroll bars. It starts hidden, on an object that lies in no canvas.
///
/// The back key goes to the page before. From the first page it asks `shouldClose`, and then goes on to the
/// game, so that a window around the view closes with it. A page asks the same with a link to `CloseAddress`.
class WebView final : public Component {
public:
    /// A link with this scheme leads nowhere: it is a message from the page.
    static constexpr std::string_view MessageScheme = "sorrelwick";
    /// The one message that the view answers itself.
    static constexpr std::string_view CloseAddress = "sorrelwick://close";

    /// In screen pixels from the top left.
    const Rect& Frame() const { return m_frame; }
    void SetFrame(const Rect& frame);

    /// Only http and https. A page that cannot be fetched gives way to one that says so.
    void Load(std::string address);
    /// Of the page that is shown or on its way.
    std::string Address() const { return m_history.empty() ? std::string() : m_history.back(); }
    bool IsLoading() const { return m_transfer.IsRunning(); }
    bool CanGoBack() const { return m_history.size() > 1; }
    void GoBack();
    /// Makes going back fetch its pages again.
    void CleanCache() { m_cache.clear(); }

    void Show(float fadeSeconds = 0) { FadeTo(1, fadeSeconds); }
    void Hide(float fadeSeconds = 0) { FadeTo(0, fadeSeconds); }
    bool IsShown() const { return m_isShown; }

    const HtmlLayout& Page() const { return m_page; }
    /// How far down the page the frame's top edge lies.
    float ScrollOffset() const;

    /// Shown while a page loads. It is HTML.
    std::string loadingText;
    bool isBackKeyEnabled = false;
    /// True lets the view hide. It may destroy the view.
    Delegate<bool()> shouldClose;
    /// Raised with the whole address of the link.
    Signal<WebView&, const std::string&> messageReceived;

private:
    void Awake() override;
    void OnDestroy() override;

    void Fetch();
    void OnFetched(const HttpResponse& response);
    void ShowPage(std::string html);
    void LayOut();
    void FadeTo(float alpha, float seconds);
    void SetAlpha(float alpha);
    void Paint(DrawList& list);
    void OnTap(Vector2 screenPoint);
    bool OnBackKey();
    void RequestClose();

    Rect m_frame;
    std::vector<std::string> m_history;
    std::map<std::string, std::string> m_cache;
    HttpTransfer m_transfer;

    std::string m_html;
    HtmlLayout m_page;
    HtmlPainter m_painter;

    /// Unseen twins of the frame and the page, on a canvas that takes the input.
    Ref<SceneObject> m_canvas;
    Ref<SceneObject> m_viewport;
    Ref<SceneObject> m_content;

    Tween m_fade;
    float m_alpha = 0;
    bool m_isShown = false;
};

} // namespace sorrelwick
