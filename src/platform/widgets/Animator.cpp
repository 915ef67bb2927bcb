#include "platform/widgets/Animator.h"

#include "platform/loop/FrameTime.h"
#include "platform/template/Properties.h"
#include "platform/widgets/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace sorrelwick {

void AnimationClip::Configure(const Properties& properties) {
    properties.Read("name", name);
    properties.Read("duration", duration);
    properties.Read("loop", loops);
    properties.Read("sprites", frames);
    properties.Read("pulse", pulse);
    properties.Read("spin", spin);
    properties.Read("sway", sway);
    properties.Read("bob", bob);
    if (duration <= 0 || pulse <= -1)
        properties.Fail("a clip needs a duration above 0 and a pulse above -1");
}

void Animator::AddClip(AnimationClip clip) {
    m_clips.push_back(std::move(clip));
    if (m_clips.size() == 1 && IsActiveAndEnabled())
        OnEnable();
}

void Animator::Play(std::string_view name) {
    const auto clip = std::ranges::find(m_clips, name, &AnimationClip::name);
    if (clip == m_clips.end())
        throw std::invalid_argument(Object().Path() + " has no animation \"" + std::string(name) + "\".");
    m_current = static_cast<std::size_t>(clip - m_clips.begin());
    m_time = 0;
    m_isPlaying = true;
    Show(0);
}

void Animator::Stop() {
    m_isPlaying = false;
    Apply({});
    if (auto* image = Object().GetComponent<Image>();
        image && !m_clips.empty() && !m_clips[m_current].frames.empty())
        image->SetOverrideSprite(nullptr);
}

void Animator::Configure(const Properties& properties) {
    if (!properties.Read("clips", m_clips))
        m_clips.emplace_back().Configure(properties);
    const bool hasFrames =
        std::ranges::any_of(m_clips, [](const AnimationClip& clip) { return !clip.frames.empty(); });
    if (hasFrames && !Object().GetComponent<Image>())
        properties.Fail("the sprites of a clip need an Image beside the Animator");
}

void Animator::OnEnable() {
    if (!m_isPlaying && !m_clips.empty() && m_clips.front().loops)
        Play(m_clips.front().name);
}

void Animator::Update() {
    if (!m_isPlaying)
        return;
    const AnimationClip& clip = m_clips[m_current];
    m_time += FrameTime::Delta();
    if (clip.loops)
        m_time = std::fmod(m_time, clip.duration);
    m_isPlaying = m_time < clip.duration;
    Show(m_isPlaying ? m_time / clip.duration : 1);
    if (!m_isPlaying)
        finished();
}

void Animator::Show(float progress) {
    const AnimationClip& clip = m_clips[m_current];
    const float phase = progress * 2 * std::numbers::pi_v<float>;
    Apply({.scale = 1 + clip.pulse * (1 - std::cos(phase)) / 2,
           .angle = clip.spin * progress + clip.sway * std::sin(phase),
           .height = clip.bob * std::sin(phase)});
    if (const std::size_t count = clip.frames.size())
        Object().RequireComponent<Image>().SetOverrideSprite(
            clip.frames[std::min(static_cast<std::size_t>(progress * count), count - 1)]);
}

void Animator::Apply(Offset offset) {
    // Only the difference is applied, so that tweens and layout can move the object meanwhile.
    const Offset old = std::exchange(m_offset, offset);
    RectTransform& transform = Transform();
    transform.SetLocalScale(transform.LocalScale() * (offset.scale / old.scale));
    transform.SetAnchoredPosition(transform.AnchoredPosition() + Vector2{0, offset.height - old.height});
    if (offset.angle != old.angle)
        transform.SetLocalEulerAngles(transform.LocalEulerAngles() + Vector3{0, 0, offset.angle - old.angle});
}

} // namespace sorrelwick
