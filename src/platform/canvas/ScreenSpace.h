#pragma once

#include "platform/math/Rect.h"

namespace sorrelwick {

class Canvas;
class RectTransform;

/// Converts between the screen and the space of things on a canvas, in either render mode. Depth is ignored.
/// Outside any canvas, world units count as screen pixels.
class ScreenSpace {
public:
    explicit ScreenSpace(const Canvas* root);
    /// That of the canvas which the transform lies in.
    static ScreenSpace Of(const RectTransform& transform);

    Vector2 ToScreen(Vector3 world) const { return world.XY() * m_scale + m_offset; }
    /// The smallest upright rectangle of the screen around the transform's.
    Rect ToScreen(const RectTransform& transform) const;
    /// Not finite for a transform that is squashed flat.
    Vector2 ToLocal(const RectTransform& transform, Vector2 screenPoint) const;
    /// Screen pixels to one world unit.
    float Scale() const { return m_scale; }

private:
    float m_scale = 1;
    Vector2 m_offset;
};

/// A point of the transform's own space, whose origin is the pivot, on the screen.
Vector2 LocalToScreenPoint(const RectTransform& transform, Vector2 localPoint = {});
/// The reverse; zero for a transform that is squashed flat.
Vector2 ScreenToLocalPoint(const RectTransform& transform, Vector2 screenPoint);
bool ContainsScreenPoint(const RectTransform& transform, Vector2 screenPoint);
Rect ScreenRectOf(const RectTransform& transform);

} // namespace sorrelwick
