#pragma once

#include "platform/canvas/GraphicRaycaster.h"
#include "platform/canvas/ScreenSpace.h"
#include "platform/scene/SceneObject.h"

namespace sorrelwick {

/// Lets the presses within a target's rectangle pass through the mask beside it.
class GuidanceEventPenetrate final : public Component, public IRaycastFilter {
public:
    void SetTarget(const RectTransform* target) { m_target = target ? &target->Object() : nullptr; }

    bool IsRaycastLocationValid(Vector2 screenPoint) const override {
        return !m_target || !ContainsScreenPoint(m_target->Transform(), screenPoint);
    }

private:
    Ref<SceneObject> m_target;
};

} // namespace sorrelwick
