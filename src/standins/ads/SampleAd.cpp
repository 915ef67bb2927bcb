/*
 * Puts a simulated ad on a StandinScreen and reports its course to a listener under the event
 * names in its AdFormat. Show opens the screen and attaches the ad to it; the constructor fills in
 * the product and wires the buttons, and Update then adds up the time played until the script or
 * the countdown ends it. A countdown that runs out goes through Finish, which sets m_hasEnded and
 * so stops Update and lets the back key close a timed ad. Skipping, breaking and closing meet in
 * CloseAfter, which has to speak to the listener first, because removing the screen destroys the
 * ad with it.
 */
#include "standins/ads/SampleAd.h"

#include "kernel/text/Format.h"
#include "platform/loop/FrameTime.h"
#include "platform/render/Sprite.h"
#include "platform/widgets/Image.h"
#include "resources/Resources.h"

#include <cmath>

namespace sorrelwick::standins {
namespace {

/// How long an ad plays before a scripted skip or break.
constexpr float Moment = 0.3f;

struct Product {
    std::string_view picture;
    std::string_view name;
    std::string_view slogan;
    Color ground;
};

// The remainder of an ad's number picks the row, so adding or moving a row changes which product a
// given number shows.
constexpr Product Products[] = {
    {"tea", "慢半拍茶铺", "一盏热茶，等云飘过", {0.09f, 0.42f, 0.36f}},
    {"kite", "追云纸鸢坊", "把好心情放到天上去", {0.13f, 0.40f, 0.72f}},
    {"plant", "打盹儿盆栽", "不用操心，也会悄悄长大", {0.40f, 0.29f, 0.64f}},
};

} // namespace

// The ad keeps a reference to the format, not a copy, so the format must outlive the screen.
SampleAd& SampleAd::Show(const AdFormat& format, Options options) {
    StandinScreen& screen = StandinScreen::Show(format.screen, format.screenKind);
    return screen.Object().AddComponent<SampleAd>(format, std::move(options), screen);
}

SampleAd::SampleAd(const AdFormat& format, Options options, StandinScreen& screen)
    : m_format(format), m_options(std::move(options)), m_screen(screen) {
    ShowProduct();
    screen.OnClick("Btn_Open", {this, &SampleAd::OnClicked});
    // With a dislike listener the close button opens a dialog instead of closing the ad. The early
    // return keeps the ordinary close handler, the back key and the countdown from being wired as
    // well.
    if (m_options.dislikeListener) {
        OfferDislike();
        return;
    }
    screen.OnClick("Btn_Close", {this, [this] { CloseAfter(); }});
    // While a timed ad still runs, the press does nothing, so the countdown cannot be dodged with
    // the back key.
    screen.onBack = {this, [this] {
                         if (m_hasEnded || !m_format.isTimed)
                             CloseAfter();
                     }};
    if (format.isTimed) {
        screen.OnClick("Btn_Skip", {this, &SampleAd::Skip});
        ShowCountdown();
    }
}

// The table holds weak pointers, so a picture lives as long as some ad holds it and is loaded
// again after the last one lets go. Number 4 gives 4 % 3 = 1, the "kite" picture.
std::shared_ptr<const Sprite> SampleAd::LoadPicture(int number) {
    // Ads that wait to be shown share the pictures of their products.
    static std::weak_ptr<const Sprite> s_pictures[std::size(Products)];
    const std::size_t product = number % std::size(Products);
    auto picture = s_pictures[product].lock();
    if (!picture)
        s_pictures[product] = picture =
            Resources::Load<Sprite>(Format("Standins/Ads/{0}", Products[product].picture));
    return picture;
}

// Anchors and pivot sit in the top left corner, where the canvas counts y upwards. The area counts
// it downwards, hence the minus: y = 20 puts the top edge 20 units below the screen's top.
void SampleAd::Place(Rect area) const {
    RectTransform& transform = m_screen->Root().Transform();
    transform.SetAnchors({0, 1}, {0, 1});
    transform.SetPivot({0, 1});
    transform.SetAnchoredPosition({area.x, -area.y});
    transform.SetSizeDelta({area.width, area.height});
}

// Measured on the ground picture, not on the template's root, which is what Place resizes.
Vector2 SampleAd::DrawnSize() const {
    return m_screen->Child("Img_Ground").Transform().Size();
}

void SampleAd::Update() {
    if (m_hasEnded)
        return;
    // Time spent in the background does not count as watching.
    m_secondsPlayed += std::min(FrameTime::UnscaledDelta(), FrameTime::LongestScaledStep);

    const Ending ending = m_options.ending;
    // Scripted endings are tested before the countdown. An ad of 0.2 seconds that is told to be
    // skipped therefore plays on to 0.3 and is skipped, and does not reach Finish, which would
    // report a reward.
    if (ending == Ending::Skipped || ending == Ending::Broken) {
        if (m_secondsPlayed >= Moment)
            ending == Ending::Skipped ? Skip() : CloseAfter(m_format.broke);
    } else if (m_secondsPlayed >= m_options.seconds) {
        Finish();
    } else if (m_format.isTimed) {
        ShowCountdown();
    }
}

void SampleAd::ShowProduct() const {
    const Product& product = Products[m_options.number % std::size(Products)];
    m_screen->Get<Image>("Img_Ground").SetColor(product.ground);
    m_screen->Get<Image>("Img_Product")
        .SetSprite(m_options.picture ? m_options.picture : LoadPicture(m_options.number));
    m_screen->SetText("Txt_Name", product.name);
    m_screen->SetText("Txt_Slogan", product.slogan);
}

// The dialog is a node of the same screen that is switched on and off, so keeping the ad leaves it
// as it was.
void SampleAd::OfferDislike() {
    const Listener& listener = m_options.dislikeListener;
    const auto showDialog = [this](bool isShown, std::string_view event) -> Action {
        return {this, [=, this] {
                    m_screen->Child("Go_Dislike").SetActive(isShown);
                    m_options.dislikeListener(event, {});
                }};
    };
    m_screen->OnClick("Btn_Close", showDialog(true, "onNativeAdShow"));
    m_screen->OnClick("Btn_Keep", showDialog(false, "onNativeAdCancel"));
    // The listener is captured by value because CloseOn closes the screen before it runs the
    // action, and m_options is gone by then.
    m_screen->CloseOn("Btn_Dislike", [listener] { listener("onNativeAdSelected", {0, "不感兴趣"}); });
}

void SampleAd::ShowCountdown() const {
    // Rounding up keeps the count from reaching zero early: with 5 seconds to play and 1.2 played,
    // 3.8 are left and 4 is shown.
    const int secondsLeft = static_cast<int>(std::ceil(m_options.seconds - m_secondsPlayed));
    const bool pays = !m_format.rewarded.empty();
    m_screen->SetText("Txt_Status", Format(pays ? "{0} 秒后获得奖励" : "{0} 秒后结束", secondsLeft));
    m_screen->SetText("Txt_Skip", pays ? "放弃奖励" : "跳过");
    // The lower bound of 0.3 avoids dividing zero by zero when the constructor draws a countdown
    // of no length.
    m_screen->Get<Image>("Img_Progress").SetFillAmount(m_secondsPlayed / std::max(m_options.seconds, Moment));
}

// Swaps the skip button for the close button. The ad then waits for the player, whose press
// reports the closing alone, since Finish has already reported the rest.
void SampleAd::ShowEnd() const {
    m_screen->SetText("Txt_Status", m_format.rewarded.empty() ? "播放完毕" : "已看完，关闭后领取");
    m_screen->Get<Image>("Img_Progress").SetFillAmount(1);
    m_screen->Child("Btn_Skip").SetActive(false);
    m_screen->Child("Btn_Close").SetActive(true);
}

void SampleAd::OnClicked() const {
    m_screen->SetText("Txt_Slogan", "已模拟点击，不会打开任何页面");
    Tell(m_format.clicked);
}

// The flag is set first so that a later Update cannot report the completion and the reward a
// second time.
void SampleAd::Finish() {
    m_hasEnded = true;
    Tell(m_format.completed);
    Tell(m_format.rewarded);
    // The splash format is recognised by its address, so a copy of it would not close by itself
    // here.
    if (&m_format == &SplashFormat || m_options.ending == Ending::Watched)
        CloseAfter();
    else if (m_format.isTimed)
        ShowEnd();
}

void SampleAd::Skip() {
    CloseAfter(m_format.skipped);
}

// Destroys this object before it returns, so callers must not touch a member afterwards. The event
// may be empty, as it is for a plain close, and then the closing alone is told.
void SampleAd::CloseAfter(std::string_view event) {
    Tell(event);
    Tell(m_format.closed);
    Remove();
}

// An empty name means that the format has no such event, and the listener is left alone.
void SampleAd::Tell(std::string_view event) const {
    if (!event.empty())
        m_options.listener(event, {});
}

} // namespace sorrelwick::standins
