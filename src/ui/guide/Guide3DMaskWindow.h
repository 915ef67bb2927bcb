#pragma once

#include "platform/tween/Tween.h"
#include "ui/window/UIAnimatedWindowBase.h"

namespace sorrelwick {

/// Darkens the screen but for a circle, through which presses pass. A guide opens it with nothing shown. Its
/// unseen marker, "Btn_test", lets the circle go around something that is no control, such as a model.
class Guide3DMaskWindow final : public UIAnimatedWindowBase {
public:
    enum class GuideHand3dMaskType { NoHand, Point2TopRight, Point2TopLeft };

    /// Moves the marker to a point in the UI's world.
    void SetTargetPosition(Vector3 position);
    /// Circles the marker, and after `timer` seconds asks the guide for a hand on it.
    void SetCircleTarget(GuideHand3dMaskType hand2Point, bool isPauseGame, float timer);
    /// See `GuidanceController::SetTarget`.
    void SetCircleTarget(const RectTransform& target, bool isPauseGame, float timer);
    void ClearCircleTarget();

private:
    void OnOpen() override;

    Tween m_handTimer;
};

} // namespace sorrelwick
