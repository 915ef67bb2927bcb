/*
 * Fades the alpha of UI graphics over time. UIAlpha builds an AnimData, which records its target
 * graphics and shows the starting alpha at once, and adds it to the system's list. Update then
 * advances each fade and drops those that are done; a repeating fade restarts itself by clearing
 * its done state.
 */
#include "ui/widgets/AnimSystem.h"

#include "platform/canvas/Graphic.h"
#include "platform/canvas/Mask.h"
#include "platform/loop/FrameTime.h"
#include "platform/tween/Ease.h"

namespace sorrelwick {

namespace {

Ease EaseOf(InterpType interp) {
    using enum Ease;
    // clang-format off
    constexpr Ease Eases[] = {
        Linear, Linear,
        InBack,    OutBack,  InOutBack,   OutInBack,
        InQuad,    OutQuad,  InOutQuad,
        InCubic,   OutCubic, InOutCubic,  OutInCubic,
        InQuart,   OutQuart, InOutQuart,  OutInQuart,
        InQuint,   OutQuint, InOutQuint,  OutInQuint,
        InSine,    OutSine,  InOutSine,   OutInSine,
        InExpo,    OutExpo,  InOutExpo,   OutInExpo,
        OutBounce, InBounce, InOutBounce, OutInBounce,
    };
    // clang-format on
    static_assert(std::size(Eases) == static_cast<std::size_t>(InterpType::OutInBounce) + 1);
    // The value is used as an index, so the table must keep the order of InterpType. The assertion
    // catches a differing count, not two entries that are swapped.
    return Eases[static_cast<std::size_t>(interp)];
}

} // namespace

AnimData::AnimData(SceneObject& object, float from, float to, AnimOptions options)
    : m_options(std::move(options)), m_from(from), m_to(to) {
    for (Graphic* graphic : object.GetComponentsInChildren<Graphic>(Search::IncludeInactive))
        if (m_options.isChild ? !graphic->Object().GetComponent<Mask>() : &graphic->Object() == &object)
            m_targets.push_back({graphic, graphic->GetColor()});
    Show(from);
}

void AnimData::Advance() {
    const float step = m_options.isIgnoreTimeScale ? FrameTime::UnscaledDelta() : FrameTime::Delta();
    if (m_options.delayTime > 0) {
        // The step that uses up the delay does not count towards the fade: a delay of 0.05 with
        // steps of 0.02 takes three steps, and the fade begins with the fourth.
        m_options.delayTime -= step;
        return;
    }
    m_currentTime += step;
    m_isDone = m_currentTime >= m_options.time;
    // The last step shows the exact end value, whatever the overshoot. A time of 0 is done on its
    // first step and so never reaches the division.
    Show(m_isDone ? m_to
                  : Lerp(m_from, m_to, Evaluate(EaseOf(m_options.interp), m_currentTime / m_options.time)));
    if (m_isDone) {
        Guarded([this] { m_options.callBack(m_options.parameter); });
        Repeat();
    }
}

void AnimData::Repeat() {
    if (m_options.repeatType == RepeatType::Once)
        return;
    if (m_options.repeatType == RepeatType::PingPang)
        std::swap(m_from, m_to);
    m_currentTime = 0;
    // The count covers passes, including the one just ended: 3 goes to 2, 1 and 0, so the third
    // pass is the last. Forever is tested first and is never counted down.
    m_isDone = m_options.repeatCount != AnimOptions::Forever && --m_options.repeatCount <= 0;
}

void AnimData::Show(float alpha) const {
    for (const auto& [graphic, oldColor] : m_targets)
        if (graphic)
            graphic->SetColor(oldColor.WithAlpha(alpha));
}

std::shared_ptr<const AnimData> AnimSystem::UIAlpha(SceneObject& animObject, std::optional<float> from,
                                                    float to, AnimOptions options) {
    const auto* own = animObject.GetComponent<Graphic>();
    auto fade = std::make_shared<AnimData>(animObject, from.value_or(own ? own->GetColor().a : 1), to,
                                           std::move(options));
    if (AnimSystem* system = Instance())
        system->m_animList.push_back(fade);
    return fade;
}

void AnimSystem::Update() {
    // A callback may start another fade and so change the list, hence the walk over a copy. The
    // new fade first advances in the next update.
    for (const auto& fade : std::vector(m_animList))
        fade->Advance();
    std::erase_if(m_animList, [](const auto& fade) { return fade->IsDone(); });
}

} // namespace sorrelwick
