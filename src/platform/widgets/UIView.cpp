/*
 * Fades, scales and slides an object along one number, `m_visibility`. `Show` and `Hide` start a
 * tween from wherever that number stands, its steps go through `SetVisibility` to `Present`, and a
 * hide that runs to its end goes on to `FinishHiding`. `Present` also learns the resting pose from
 * the object itself.
 */
#include "platform/widgets/UIView.h"

#include "platform/canvas/CanvasGroup.h"
#include "platform/template/Properties.h"

#include <cmath>

namespace sorrelwick {

void UIView::Show() {
    // Before `SetActive`, so that the object appears in its starting pose and not for a moment
    // fully shown.
    Animate(1, m_showTime, {});
    Object().SetActive(true);
}

void UIView::Hide() {
    // With no animation running, the object may have been activated directly, leaving
    // `m_visibility` at 0; its active state decides.
    if (!IsAnimating())
        m_visibility = Object().IsActiveSelf() ? 1 : 0;
    Animate(0, m_hideTime, {this, &UIView::FinishHiding});
}

void UIView::InstantHide() {
    m_animation.Kill();
    m_visibility = 0;
    Deactivate();
    visibilityChanged.RaiseGuarded(0);
}

void UIView::Configure(const Properties& properties) {
    properties.ReadChoice("effect", m_hiddenScale, {{"pop", m_hiddenScale}, {"fade", 1}});
    properties.Read("offset", m_hiddenOffset);
    properties.Read("showTime", m_showTime);
    properties.Read("hideTime", m_hideTime);
}

void UIView::OnDisable() {
    if (!IsAnimating())
        m_visibility = 0;
}

void UIView::Animate(float to, float fullDuration, Action onComplete) {
    m_animation.Kill();
    Present(m_visibility);
    // The time shrinks with the distance left: hiding from 0.5 takes 0.18 * 0.5 = 0.09 s.
    m_animation = Tween::Value(
        *this, m_visibility, to, fullDuration * std::abs(to - m_visibility), {this, &UIView::SetVisibility},
        {.ease = Ease::Linear, .ignoresTimeScale = true, .onComplete = std::move(onComplete)});
}

void UIView::SetVisibility(float visibility) {
    m_visibility = visibility;
    Present(visibility);
    visibilityChanged.RaiseGuarded(visibility);
}

void UIView::Present(float visibility) {
    RectTransform& transform = Transform();
    // A scale other than the last one given was set from outside and becomes the new resting
    // scale. An unchanged one is the animation's own and must not be taken for it, or the object
    // would shrink further with each step.
    if (!m_givenPose || m_givenPose->scale != transform.LocalScale())
        m_restingPose.scale = transform.LocalScale();
    if (!m_givenPose || m_givenPose->position != transform.AnchoredPosition())
        m_restingPose.position = transform.AnchoredPosition();

    const float arrival = Evaluate(Ease::OutCubic, visibility);
    m_givenPose = {m_restingPose.scale * Lerp(1.f, m_hiddenScale, 1 - Evaluate(Ease::OutBack, visibility)),
                   m_restingPose.position + m_hiddenOffset * (1 - arrival)};
    transform.SetLocalScale(m_givenPose->scale);
    transform.SetAnchoredPosition(m_givenPose->position);
    Object().GetOrAddComponent<CanvasGroup>().SetAlpha(arrival);
}

void UIView::FinishHiding() {
    if (IsAnimating())
        return; // a listener has shown it again
    Deactivate();
    onHidden();
}

/// Leaves the object looking shown, for whoever activates it directly.
void UIView::Deactivate() {
    Present(1);
    Object().SetActive(false);
}

} // namespace sorrelwick
