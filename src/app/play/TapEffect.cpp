/*
 * Animates a tap ripple that grows quickly at first and fades late.
 */
#include "app/play/TapEffect.h"

#include "platform/canvas/CanvasGroup.h"
#include "platform/loop/FrameTime.h"
#include "platform/scene/SceneObject.h"

#include <cmath>

namespace sorrelwick {

Routine TapEffect::Ripple() {
    constexpr float Seconds = 0.35f;
    constexpr float FirstScale = 0.3f;

    auto& group = Object().RequireComponent<CanvasGroup>();
    for (float progress = 0; progress < 1; progress += FrameTime::UnscaledDelta() / Seconds) {
        // At progress 0.25 the scale is 0.65 and the alpha 0.9375.
        Transform().SetLocalScale(Vector3::All(std::lerp(FirstScale, 1.f, std::sqrt(progress))));
        group.SetAlpha(1 - progress * progress);
        co_await NextFrame();
    }
    // The loop ends before drawing progress 1, so the last alpha is set here.
    group.SetAlpha(0);
}

} // namespace sorrelwick
