/*
 * Shows web pages in a web view component, replaced for each new page. The open methods build an
 * address from the webHost setting, add the player's details for personal pages, and pair it with
 * a function that computes the frame. That function and the screen size are remembered, so Update
 * can lay the page out again when the size changes. Messages of the rank page become calls on the
 * rank window.
 */
#include "services/web/H5Mgr.h"

#include "app/AppBoot.h"
#include "app/windows/XieyiWindow.h"
#include "kernel/config/AppConfig.h"
#include "kernel/timer/ITimerManager.h"
#include "net/HTTPNetMgr.h"
#include "platform/display/Screen.h"
#include "platform/http/Url.h"
#include "platform/native/AddressOpener.h"
#include "platform/storage/Settings.h"
#include "platform/web/WebView.h"
#include "services/web/WebBroserWindow.h"
#include "ui/window/UIManager.h"

namespace sorrelwick {
namespace {

constexpr std::string_view RankUrl =
    "quorrelmint/rank.html?open_uid={0}&app_key={1}&env=prod&ver={2}&language=cn";
constexpr std::string_view RankTimeUrl =
    "quorrelmint/ranktime.html?open_uid={0}&app_key={1}&env=prod&ver={2}&language=cn";
constexpr std::string_view YinsiUrl = "quorrelmint/yinsi.html";
constexpr std::string_view YonghuUrl = "quorrelmint/yonghu.html";
constexpr std::string_view JiesuanUrl = "quorrelmint/jiesuan.html";
constexpr std::string_view YunzhanghuUrl = "quorrelmint/yunzhanghu.html";
constexpr std::string_view KefuUrl = "quorrelmint/kefu.html";
constexpr std::string_view Zhuxiao = "quorrelmint/zhuxiao.html";
constexpr std::string_view Tixian = "quorrelmint/record.html?open_uid={0}&app_key={1}";

constexpr float FadeSeconds = 0.4f;

// The path is appended without a separator and the paths above start without a slash, so the
// setting has to end in one.
std::string PublicPage(std::string_view path) {
    return Settings::GetString("webHost").append(path);
}

// Fills {0} with the open id, {1} with the app key and {2} with the version code. The first two
// are encoded because they land in a query string. The records path has no {2}.
std::string PersonalPage(std::string_view path) {
    return PublicPage(Format(path, Url::Encode(HTTPNetMgr::Instance()->GetOpenUid()),
                             Url::Encode(HTTPNetMgr::AppKey()), AppConfig::Instance().VersionCode()));
}

/// That of the agreements' window, which lies below a notch like every window's root.
Rect BelowTitleBar(Vector2 screen) {
    constexpr float TitleBarHeight = 225;
    // With an inset of 75 on a 1080 by 2400 screen, the page runs from y = 300 to the bottom edge.
    return Rect::FromCorners({0, TitleBarHeight + UIManager::Instance()->NotchInset()}, screen);
}

/// The ranking's picture is 966 by 1541.
Rect RankTimeFrame(Vector2 screen) {
    // Leaves 90 pixels on both sides and keeps the picture's proportions. On 1080 by 2400 the
    // width is 900, the height 1435 after truncation, and the top 175 + 965 / 2 = 657 in whole
    // numbers.
    const float width = screen.x - 180;
    const int height = static_cast<int>(width / 966 * 1541);
    const int top = 175 + (static_cast<int>(screen.y) - height) / 2;
    return {90, static_cast<float>(top), width, static_cast<float>(height)};
}

Rect RecordsFrame(Vector2 screen) {
    constexpr Vector2 Size{850, 1080};
    // Centred, then raised by 150: on 1080 by 2400 the corner is (115, 510) and the opposite one
    // (965, 1590).
    const Vector2 corner = (screen - Size) / 2 - Vector2{0, 150};
    return Rect::FromCorners(corner, corner + Size);
}

Rect RankFrame(Vector2 screen) {
    return Rect::FromCorners({67, 330}, screen - Vector2{67, 200});
}

} // namespace

void H5Mgr::OpenYinsi() {
    OpenAgreement("隐私政策", YinsiUrl);
}

void H5Mgr::OpenYonghu() {
    OpenAgreement("用户协议", YonghuUrl);
}

void H5Mgr::OpenJiesuan() {
    OpenAgreement("结算协议", JiesuanUrl);
}

void H5Mgr::OpenYunzhanghu() {
    OpenAgreement("经济合作伙伴协议", YunzhanghuUrl);
}

void H5Mgr::OpenAgreement(std::string_view title, std::string_view path) {
    UIManager::OpenUIWindow<XieyiWindow>({title});
    OpenUrlInternal(PublicPage(path), &BelowTitleBar);
}

void H5Mgr::OpenKefu() {
    OpenUrlInternal(PublicPage(KefuUrl), &BelowTitleBar);
}

void H5Mgr::OpenZhuxiao() {
    OpenUrlInternal(PublicPage(Zhuxiao), &BelowTitleBar);
}

void H5Mgr::OpenRankTime() {
    UIManager::OpenUIWindow<WebBroserWindow>({""});
    OpenUrlInternal(PersonalPage(RankTimeUrl), &RankTimeFrame);
}

void H5Mgr::OpenTixian() {
    OpenUrlInternal(PersonalPage(Tixian), &RecordsFrame);
}

void H5Mgr::OnRankWindowOpened(UIWindowBase&, const UIParams&) {
    OpenUrlInternal(PersonalPage(RankUrl), &RankFrame);
    // Opening the page replaces m_webView, so the subscription has to follow it and be made again
    // for each opening.
    m_webView->messageReceived += {this, &H5Mgr::RankScheme};
}

void H5Mgr::RankScheme(WebView&, const std::string& message) {
    // The message is dropped if there is no such window or it has another type.
    auto* window = dynamic_cast<WebBroserWindow*>(UIManager::GetUI("RankWindow"));
    if (!window)
        return;
    // The words are looked for anywhere in the message, so one that holds both posts both calls.
    // They run through the timer, not inside the web view's callback.
    for (const auto& [word, method] :
         {std::pair{"share", &WebBroserWindow::OnClickShare}, {"nameok", &WebBroserWindow::OnChangeName}})
        if (message.find(word) != message.npos)
            AppBoot::Timer().Post2Scale({window, method}, 0.1f);
}

void H5Mgr::OpenUrlInternal(std::string_view fullUrlAddress, FrameLayout layout) {
    // The overload with a Rect clears m_layout, so the layout must be stored after it; the other
    // way round the frame would stay fixed.
    OpenUrlInternal(fullUrlAddress, layout(Screen::Size()));
    m_layout = layout;
}

void H5Mgr::Update() {
    if (!m_webView || !m_layout || Screen::Size() == m_screen)
        return;
    // Remembered so that the next Update sees no difference and leaves the frame alone.
    m_screen = Screen::Size();
    m_webView->SetFrame(m_layout(m_screen));
}

void H5Mgr::OpenUrlInternal(std::string_view fullUrlAddress, Rect frame) {
    DestroyUrlInternal();
    // A null layout marks a fixed frame, which Update skips.
    m_layout = nullptr;
    m_screen = Screen::Size();
    m_webView = Object().AddComponent<WebView>();
    m_webView->loadingText = "加载中...";
    m_webView->isBackKeyEnabled = true;
    m_webView->shouldClose = {this, [this] {
                                  DestroyUrlInternal();
                                  return true;
                              }};
    m_webView->SetFrame(frame);
    m_webView->Load(std::string(fullUrlAddress));
    m_webView->Show();
}

void H5Mgr::CloseUrlInternal() {
    if (m_webView)
        m_webView->Hide();
}

void H5Mgr::DestroyUrlInternal() {
    if (!m_webView)
        return;
    // The cache is cleaned through the component, so this has to come before the component is
    // destroyed.
    m_webView->CleanCache();
    m_webView->DestroyImmediate();
}

void H5Mgr::TempHide() {
    if (m_webView)
        m_webView->Hide(FadeSeconds);
}

void H5Mgr::TempShow() {
    if (m_webView)
        m_webView->Show(FadeSeconds);
}

void H5Mgr::OpenUrlExternal(std::string_view fullUrlAddress) {
    OpenAddress(fullUrlAddress);
}

} // namespace sorrelwick
