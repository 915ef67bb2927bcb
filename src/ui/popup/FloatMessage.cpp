/*
 * Shows short texts one at a time with pooled popups. Presenting a message closes what is still
 * shown, fills an instance and starts a timer that closes it in turn. Close ends the movement and
 * runs the callback, but the popup stays in the pool's shown list until its fade ends and
 * OnRealClose returns it.
 */
#include "ui/popup/FloatMessage.h"

#include "kernel/timer/ITimerManager.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/loop/Clock.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/UIView.h"

namespace sorrelwick {

namespace {

constexpr std::uint64_t RepeatMilliseconds = 300;
constexpr float RiseHeight = 200;
constexpr float RiseDelay = 1;
constexpr float FadeSeconds = 0.3f;

FloatingText& AsText(const Ref<Popup>& popup) {
    return static_cast<FloatingText&>(*popup);
}

} // namespace

FloatingText* FloatChannel::Present(std::string_view content, float showTime, Action completed) {
    const auto now = static_cast<std::uint64_t>(RunState::Get<IClock>().UtcMilliseconds());
    if (IsRepeat(content, now))
        return nullptr;
    // Recorded before the old message closes, so that a completion showing the same text again is
    // dropped and cannot recurse. Dropped repeats leave the time alone: of equal texts at 1000,
    // 1200 and 1400 ms, only the second is dropped.
    m_lastMessage = content;
    m_lastTimestamp = now;

    // The completion of the one that is replaced may itself show a message.
    for (Ref<Popup> replaced; !m_pool.Shown().empty() && m_pool.Shown().back() != replaced;) {
        // A closed message can stay in the list while it fades, so the loop also ends when the
        // newest is the one just closed.
        replaced = m_pool.Shown().back();
        AsText(replaced).Close(true);
    }

    auto& message = m_pool.Take<FloatingText>();
    message.completed = std::move(completed);
    message.Appear(m_pool, content, showTime);
    return &message;
}

bool FloatChannel::IsRepeat(std::string_view content, std::uint64_t now) const {
    // Unsigned, so that a clock that was set back makes the difference huge and suppresses nothing.
    return content == m_lastMessage && now - m_lastTimestamp < RepeatMilliseconds;
}

void FloatChannel::CloseShown() {
    for (const Ref<Popup>& message : m_pool.Shown())
        if (message)
            AsText(message).Close();
}

void FloatingText::Awake() {
    m_content = Part("root/Content").RequireComponent<CanvasGroup>();
    m_restingPosition = m_content->Transform().LocalPosition();
    m_rootView = Part("root").GetComponent<UIView>();
}

void FloatingText::Appear(PopupPool& pool, std::string_view content, float showTime) {
    m_pool = &pool;
    m_isHiding = false;
    SetVisible(true);
    Object().RequireComponent<Canvas>().SetSortingOrder(static_cast<int>(pool.Shown().size()));
    Part("root/Content/Text").RequireComponent<Text>().SetText(content);
    // The instance may be a used one, whose content was left raised, clear or inactive.
    m_content->Transform().SetLocalPosition(m_restingPosition);
    m_content->SetAlpha(1);
    m_content->Object().SetActive(true);

    if (m_rootView) {
        m_rootView->InstantHide();
        m_rootView->Show();
    } else {
        // The delay comes on top of the duration: with a showTime of 2 the rise would end after 3
        // seconds, but the timer closes the message after 2, while it is still rising.
        m_rise = Tweens::LocalY(m_content->Transform(), m_restingPosition.y + RiseHeight, showTime,
                                {.delay = RiseDelay});
    }
    m_timerId = FrameworkBoot::Timer().Post2Scale({this, [this] { Close(); }}, showTime);
}

void FloatingText::Close(bool forbid) {
    if (!IsVisible())
        return;
    // Inactive as well as clear, or a fade that is under way would bring it back.
    if (forbid) {
        m_content->SetAlpha(0);
        m_content->Object().SetActive(false);
    }
    // Set before the callback runs, so that a second Close, even from within it, starts no second
    // fade.
    if (std::exchange(m_isHiding, true))
        return;
    Hide();
    m_rise.Kill();
    // Left running, the timer would cut short the next showing of this pooled instance.
    FrameworkBoot::Timer().Cancel(m_timerId);
    std::exchange(completed, {})();
}

void FloatingText::Hide() {
    const Action onHidden{this, &FloatingText::OnRealClose};
    if (m_rootView) {
        m_rootView->onHidden = onHidden;
        m_rootView->Hide();
    } else {
        Tweens::Alpha(*m_content, 0, FadeSeconds, {.onComplete = onHidden});
    }
}

void FloatingText::OnRealClose() {
    SetVisible(false);
    m_pool->Return(*this);
}

} // namespace sorrelwick
