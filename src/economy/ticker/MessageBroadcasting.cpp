/*
 * Shows a banner from a pool and keeps its texts moving until it is closed. The three public calls
 * meet in `Show`, which closes the newest banner, takes one from the pool, builds it on first use
 * and starts it through `Init`. The movements are tweens whose completion starts the next one, so
 * they run on until `Hide` kills them. Hiding ends in `OnHidden`, and only there does the banner
 * go back to the pool.
 */
#include "economy/ticker/MessageBroadcasting.h"

#include "app/AppBoot.h"
#include "kernel/timer/ITimerManager.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/UIView.h"
#include "ui/element/UIBase.h"

namespace sorrelwick {

namespace {

/// The distances between the template's items, and between the two texts of the first.
constexpr float LineHeight = 131;
constexpr float EntryWidth = 780;
constexpr float FadeSeconds = 0.3f;

struct BannerPool : PopupPool {
    BannerPool() : PopupPool("MessageBroadcasting") {}
};

PopupPool& Pool() {
    return RunState::Get<BannerPool>();
}

// The cast is unchecked, so this pool must hold nothing but `MessageBroadcasting`.
MessageBroadcasting& AsBanner(const Ref<Popup>& popup) {
    return static_cast<MessageBroadcasting&>(*popup);
}

} // namespace

using enum MessageBroadcastingType;

MessageBroadcasting* MessageBroadcasting::ShowOne(std::string content, float showTime, UIBase* uibase,
                                                  const Action& completed) {
    return Show({model_1, false}, {std::move(content)}, showTime, uibase, completed);
}

MessageBroadcasting* MessageBroadcasting::ShowTwo(Contents contents, float showTime, bool loop,
                                                  UIBase* uibase, const Action& completed) {
    return Show({model_2, loop}, std::move(contents), showTime, uibase, completed);
}

MessageBroadcasting* MessageBroadcasting::ShowOneX(Contents contents, float showTime, bool loop,
                                                   UIBase* uibase, const Action& completed) {
    return Show({model_3, loop}, std::move(contents), showTime, uibase, completed);
}

MessageBroadcasting* MessageBroadcasting::Show(Style style, Contents contents, float showTime, UIBase* uibase,
                                               const Action& completed) {
    // The scrolling model needs two entries because its two lines start on entries 0 and 1.
    if (contents.size() < (style.type == model_2 ? 2u : 1u))
        return nullptr;
    // This also runs the old banner's `completed`, before the new banner is taken and set up.
    if (const auto shown = Pool().Shown(); !shown.empty())
        AsBanner(shown.back()).Close(true);

    auto& banner = Pool().Take<MessageBroadcasting>();
    // Only `Build` sets `m_content`, so an empty one marks a banner that has not been built yet.
    // For a reused one, `style` and `uibase` are ignored.
    if (!banner.m_content)
        banner.Build(style, uibase);
    banner.m_showTime = showTime;
    banner.completed = completed;
    banner.Init(std::move(contents));
    return &banner;
}

void MessageBroadcasting::Build(Style style, UIBase* uibase) {
    m_style = style;
    if (uibase) {
        m_holder = SceneObject::Create("MessageBroadcastingRoot", uibase->Object().FindChild("root"));
        m_holder->Transform().Stretch();
        Object().SetParent(m_holder.Get());
        // As a root canvas it had placed itself on the screen.
        Transform().Stretch();
        Transform().SetLocalScale(Vector3::All(1));
    }
    m_view = Part("root").GetComponent<UIView>();
    m_content = Part("root/Content").RequireComponent<CanvasGroup>();
    // The home positions are recorded before any tween has moved the parts; `Init` puts them back
    // for each new use.
    m_contentHome = m_content->Transform().AnchoredPosition3D();
    m_item1.text = Part("root/Content/Item1/Text").RequireComponent<Text>();
    m_item2.text = Part("root/Content/Item2/Text").RequireComponent<Text>();
    m_followingText = Part("root/Content/Item1/Text2").RequireComponent<Text>();
    for (Item* item : {&m_item1, &m_item2})
        item->home = item->Transform().AnchoredPosition();
}

RectTransform& MessageBroadcasting::Item::Transform() const {
    return text->Object().Parent()->Transform();
}

void MessageBroadcasting::Init(Contents contents) {
    m_contents = std::move(contents);
    m_isHiding = false;
    Object().RequireComponent<Canvas>().SetSortingOrder(static_cast<int>(Pool().Shown().size()));
    m_item1.text->SetText(Entry(0));
    // `Entry` wraps round, so with a single entry this is the same text as the first.
    m_item2.text->SetText(Entry(1));
    for (const Item* item : {&m_item1, &m_item2})
        item->Transform().SetAnchoredPosition(item->home);
    m_content->Transform().SetAnchoredPosition3D(m_contentHome);
    m_content->SetAlpha(1);
    SetVisible(true);
    // Whatever the model: the last hide has left the view inactive.
    if (m_view) {
        // Hiding at once first makes `Show` start from the hidden state.
        m_view->InstantHide();
        m_view->Show();
    }

    if (m_style.type == model_2) {
        Scroll(m_item1, 0);
        Scroll(m_item2, 1);
    } else if (m_style.type == model_3) {
        Slide(0);
    }
    // Three entries at 10 seconds close the banner after 30. A looping banner gets no timer and
    // stays until something closes it.
    if (!m_style.loop)
        m_timerId = AppBoot::Timer().Post2Scale({this, [this] { Close(); }},
                                                m_showTime * static_cast<float>(m_contents.size()));
}

/// An item rises into view, rises out of it, and comes back from below with the entry two further on.
void MessageBroadcasting::Scroll(const Item& item, std::size_t index) {
    // The position tells which leg is next. From -131 the item rises to 0 and calls `Scroll` again
    // with the same index; from 0 it rises to 131, then drops back to -131 with a new text. Each
    // leg takes `m_showTime`.
    const bool isEntering = item.Transform().AnchoredPosition().y < 0;
    const auto goOn = [this, &item, index, isEntering] {
        if (isEntering)
            return Scroll(item, index);
        // With three entries the first item shows 0, 2, 1 and the second 1, 0, 2, so the two lines
        // never hold the same index in the same round.
        const std::size_t next = (index + 2) % m_contents.size();
        item.Transform().SetAnchoredPosition({0, -LineHeight});
        item.text->SetText(Entry(next));
        Scroll(item, next);
    };
    Tweens::AnchoredY(item.Transform(), isEntering ? 0 : LineHeight, m_showTime,
                      {.onComplete = {this, goOn}});
}

/// Two entries slide left by the width of one, and then the second takes the place of the first.
void MessageBroadcasting::Slide(std::size_t index) {
    // The jump back to 0 goes unseen, as the text that has just arrived there is now written into
    // the first text. With three entries, `Slide(2)` shows entries 2 and 0, and `Slide(0)`
    // follows.
    m_item1.Transform().SetAnchoredPosition({});
    m_item1.text->SetText(Entry(index));
    m_followingText->SetText(Entry(index + 1));
    const Action goOn{this, [this, index] { Slide((index + 1) % m_contents.size()); }};
    // Linear easing keeps the speed even across the joins; any slowing down would show as a halt
    // at every entry.
    Tweens::AnchoredX(m_item1.Transform(), -EntryWidth, m_showTime,
                      {.ease = Ease::Linear, .onComplete = goOn});
}

void MessageBroadcasting::Close(bool forbid) {
    if (forbid) {
        Tween::KillAll(*m_content, TweenEnd::Complete);
        m_content->SetAlpha(0);
    }
    Hide();
    // `completed` is emptied before it is called, so a callback that closes the banner again
    // cannot run itself twice.
    std::exchange(completed, {})();
}

void MessageBroadcasting::CloseAll() {
    for (const Ref<Popup>& banner : Pool().Shown())
        AsBanner(banner).Hide();
}

void MessageBroadcasting::Dispose() {
    Pool().Dispose();
}

void MessageBroadcasting::Hide() {
    // A second call while the banner is hiding does nothing, so it is returned to the pool once.
    // `Init` clears the flag for the next use.
    if (std::exchange(m_isHiding, true))
        return;
    // A timer left running could close the banner during its next use.
    AppBoot::Timer().Cancel(m_timerId);
    for (const Item* item : {&m_item1, &m_item2})
        Tween::KillAll(item->Transform());

    const Action onHidden{this, &MessageBroadcasting::OnHidden};
    if (m_view) {
        m_view->onHidden = onHidden;
        m_view->Hide();
    } else {
        // Without a view the content fades out instead; both ways lead to `OnHidden`.
        Tweens::Alpha(*m_content, 0, FadeSeconds, {.onComplete = onHidden});
    }
}

void MessageBroadcasting::OnHidden() {
    SetVisible(false);
    Pool().Return(*this);
}

// The holder is the banner's parent, not its child, so it would outlive the banner if it were not
// destroyed here.
void MessageBroadcasting::OnDestroy() {
    if (m_holder)
        m_holder->Destroy();
}

} // namespace sorrelwick
