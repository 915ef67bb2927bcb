#pragma once

#include "platform/input/PointerEvent.h"
#include "platform/scene/SceneObject.h"

namespace sorrelwick {

/// Turns its object about the vertical axis as the pointer moves sideways.
class ModelRotate final : public Component {
public:
    /// The very first call only notes the position; a later drag goes on from where the last one ended.
    void OnDrag(const PointerEvent& pointer) {
        const Vector2 previous = std::exchange(m_mousePos, pointer.position);
        if (previous == Vector2{})
            return;
        const float degrees = -rotateSpeed * (pointer.position.x - previous.x);
        Transform().SetLocalEulerAngles(Transform().LocalEulerAngles() + Vector3{0, degrees, 0});
    }

    /// Degrees to one screen unit.
    float rotateSpeed = 1;

private:
    Vector2 m_mousePos;
};

} // namespace sorrelwick
