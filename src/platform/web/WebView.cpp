#include "platform/web/WebView.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/Compositor.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/GraphicRaycaster.h"
#include "platform/display/Screen.h"
#include "platform/http/Url.h"
#include "platform/input/Input.h"
#include "platform/widgets/ScrollRect.h"

#include <algorithm>
#include <limits>

namespace sorrelwick {
namespace {

/// The view's own pages, which are legible on any ground.
std::string NoticePage(std::string_view text) {
    return R"(<div style="padding-top: 12em">
                <div style="width: 13em; margin: 0 auto; padding: 1em; border-radius: 0.6em; line-height: 1.6;
                            text-align: center; color: white; background-color: #5b2412">)" +
           std::string(text) + "</div></div>";
}

class TapCatcher final : public InvisibleGraphic, public IPressHandler {
public:
    explicit TapCatcher(ActionOf<Vector2> onTap) : m_onTap(std::move(onTap)) {}

private:
    void OnPointerClick(const PointerEvent& pointer) override { m_onTap(pointer.position); }

    ActionOf<Vector2> m_onTap;
};

SceneObject& CreateAtTopLeft(std::string name, SceneObject& parent) {
    SceneObject& object = SceneObject::Create(std::move(name), &parent);
    object.Transform().SetAnchors({0, 1}, {0, 1});
    object.Transform().SetPivot({0, 1});
    return object;
}

} // namespace

void WebView::Awake() {
    m_canvas = SceneObject::Create("WebView", &Object());
    m_canvas->AddComponent<Canvas>().SetSortingOrder(std::numeric_limits<int>::max());
    m_canvas->AddComponent<GraphicRaycaster>();

    m_viewport = CreateAtTopLeft("Frame", *m_canvas);
    m_content = CreateAtTopLeft("Page", *m_viewport);
    m_viewport->AddComponent<TapCatcher>(ActionOf<Vector2>{this, &WebView::OnTap});
    auto& scrolling = m_viewport->AddComponent<ScrollRect>();
    scrolling.movement = ScrollRect::Movement::Clamped;
    scrolling.SetContent(m_content.Get());
    m_canvas->SetActive(false);

    Compositor::Current().drawNativeViews += {this, &WebView::Paint};
    Input::Current().ClaimBackKey({this, &WebView::OnBackKey});
}

void WebView::OnDestroy() {
    m_transfer.Abort();
    if (m_canvas)
        m_canvas->DestroyImmediate();
    Compositor::RequestRedraw();
}

void WebView::SetFrame(const Rect& frame) {
    m_frame = frame;
    m_viewport->Transform().SetAnchoredPosition({frame.x, -frame.y});
    m_viewport->Transform().SetSizeDelta(frame.Size());
    LayOut();
}

void WebView::Load(std::string address) {
    m_cache.erase(address);
    m_history.push_back(std::move(address));
    Fetch();
}

void WebView::GoBack() {
    if (!CanGoBack())
        return;
    m_history.pop_back();
    Fetch();
}

void WebView::Fetch() {
    m_transfer.Abort();
    if (const auto cached = m_cache.find(Address()); cached != m_cache.end()) {
        ShowPage(cached->second);
    } else {
        ShowPage(loadingText.empty() ? std::string() : NoticePage(loadingText));
        m_transfer = Http::Send({.url = Address()}, {this, &WebView::OnFetched});
    }
}

void WebView::OnFetched(const HttpResponse& response) {
    if (response.IsSuccess())
        ShowPage(m_cache[Address()] = response.body);
    else
        ShowPage(NoticePage("<b>页面加载失败</b><br>请检查网络，稍后再试"));
}

void WebView::ShowPage(std::string html) {
    m_html = std::move(html);
    m_viewport->RequireComponent<ScrollRect>().StopMovement();
    LayOut();
}

void WebView::LayOut() {
    m_page = m_frame.IsEmpty() ? HtmlLayout() : HtmlLayout::Parse(m_html, Address(), m_frame.Size());
    m_content->Transform().SetAnchoredPosition({});
    m_content->Transform().SetSizeDelta({m_frame.width, m_page.height});
    Compositor::RequestRedraw();
}

float WebView::ScrollOffset() const {
    return m_content->Transform().AnchoredPosition().y;
}

void WebView::FadeTo(float alpha, float seconds) {
    m_isShown = alpha > 0;
    m_canvas->SetActive(m_isShown);
    m_fade.Kill();
    if (seconds > 0)
        m_fade = Tween::Value(*this, m_alpha, alpha, seconds, {this, &WebView::SetAlpha});
    else
        SetAlpha(alpha);
}

void WebView::SetAlpha(float alpha) {
    m_alpha = alpha;
    Compositor::RequestRedraw();
}

void WebView::Paint(DrawList& list) {
    if (m_alpha > 0)
        m_painter.Paint(list, m_page, m_frame, ScrollOffset(), m_alpha);
}

void WebView::OnTap(Vector2 screenPoint) {
    const Vector2 point{screenPoint.x - m_frame.x,
                        Screen::Height() - screenPoint.y - m_frame.y + ScrollOffset()};
    const auto link = std::ranges::find_if(
        m_page.links, [&](const auto& candidate) { return candidate.area.Contains(point); });
    if (link == m_page.links.end())
        return;

    const std::string address = link->address;
    if (Url::IsWeb(address))
        Load(address);
    else if (address == CloseAddress)
        RequestClose();
    else if (Url::Scheme(address) == MessageScheme)
        messageReceived(*this, address);
}

bool WebView::OnBackKey() {
    if (!m_isShown || !isBackKeyEnabled || !Input::Current().isWebViewEscapeOn)
        return false;
    if (CanGoBack()) {
        GoBack();
        return true;
    }
    RequestClose();
    return false;
}

void WebView::RequestClose() {
    const Ref<WebView> self = this;
    if (shouldClose() && self)
        Hide();
}

} // namespace sorrelwick
