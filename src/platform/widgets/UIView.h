#pragma once

#include "platform/core/Signal.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

#include <optional>

namespace sorrelwick {

/// Shows and hides its object with an animation on real time, which runs to its end even under an inactive
/// parent. Either animation takes over from the other where that one stands.
///
/// Template keys: `effect`: "pop" (the default: it fades and grows) or "fade"; `offset`, from where it slides
/// in; `showTime` (0.25 s), `hideTime` (0.18 s).
class UIView final : public Component {
public:
    /// Activates the object at once.
    void Show();
    /// Ends with the object inactive, and then runs `onHidden`.
    void Hide();
    /// Deactivates the object now, without `onHidden`.
    void InstantHide();

    /// From 0, hidden, to 1, fully shown.
    float Visibility() const { return m_visibility; }
    bool IsAnimating() const { return m_animation.IsActive(); }

    /// Raised in each frame of an animation. Every `Show` or `Hide` that is not overtaken ends, after the
    /// call has returned, by raising exactly 1 or 0.
    Signal<float> visibilityChanged;
    Action onHidden;

    void Configure(const Properties& properties) override;

private:
    struct Pose {
        Vector3 scale;
        Vector2 position;
    };

    void OnDisable() override;
    void Animate(float to, float fullDuration, Action onComplete);
    void SetVisibility(float visibility);
    void Present(float visibility);
    void FinishHiding();
    void Deactivate();

    float m_hiddenScale = 0.7f;
    Vector2 m_hiddenOffset;
    float m_showTime = 0.25f;
    float m_hideTime = 0.18f;

    Tween m_animation;
    float m_visibility = 0;
    Pose m_restingPose;
    /// The last pose that an animation gave the object, by which a change from outside is noticed.
    std::optional<Pose> m_givenPose;
};

} // namespace sorrelwick
