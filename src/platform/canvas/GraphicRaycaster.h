#pragma once

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

#include <vector>

namespace sorrelwick {

/// A component with this interface can let presses through the graphics on and below its object.
class IRaycastFilter {
public:
    virtual bool IsRaycastLocationValid(Vector2 screenPoint) const = 0;

protected:
    ~IRaycastFilter() = default;
};

/// Lets the graphics of the canvas beside it be hit. A nested canvas needs one of its own.
class GraphicRaycaster final : public Component {
public:
    /// The object of the topmost graphic at a screen point, or null.
    static SceneObject* Raycast(Vector2 screenPoint);
    /// The objects of all the graphics there, topmost first.
    static std::vector<SceneObject*> RaycastAll(Vector2 screenPoint);
};

} // namespace sorrelwick
