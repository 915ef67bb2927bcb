/*
 * Maps world points to screen pixels with one scale and one offset, both taken from the root
 * canvas when there is one. The free functions go through Of, which fits the root to the screen
 * before reading it. Building a ScreenSpace straight from a root skips that step and takes the
 * canvas as it stands.
 */
#include "platform/canvas/ScreenSpace.h"

#include "platform/canvas/Canvas.h"
#include "platform/display/Screen.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace sorrelwick {

ScreenSpace::ScreenSpace(const Canvas* root) {
    if (!root)
        return;
    // A root canvas covers the screen exactly, which is all there is to know.
    const RectTransform& canvas = root->Transform();
    // A canvas 960 world units wide on a screen of 1920 pixels gives 2.
    m_scale = Screen::Width() / (canvas.Size().x * canvas.LocalToWorld().right.x);
    // Puts the canvas's position at the middle of the screen.
    m_offset = Screen::Size() / 2 - canvas.Position().XY() * m_scale;
}

ScreenSpace ScreenSpace::Of(const RectTransform& transform) {
    Canvas* root = Canvas::RootOf(transform.Object());
    if (root)
        root->FitToScreen();
    return ScreenSpace(root);
}

Rect ScreenSpace::ToScreen(const RectTransform& transform) const {
    const auto corners = transform.WorldCorners();
    // In a turned transform a different corner can be the outermost on each side.
    const auto [left, right] = std::ranges::minmax(corners, {}, &Vector3::x);
    const auto [bottom, top] = std::ranges::minmax(corners, {}, &Vector3::y);
    return Rect::FromCorners(ToScreen({left.x, bottom.y}), ToScreen({right.x, top.y}));
}

Vector2 ScreenSpace::ToLocal(const RectTransform& transform, Vector2 screenPoint) const {
    const auto& [right, up, forward, origin] = transform.LocalToWorld();
    const Vector2 offset = (screenPoint - ToScreen(origin)) / m_scale;
    // The determinant of the two axes, by which their inverse is divided. Axes (2, 0) and (0, 4)
    // give 8, and an offset of (6, 8) becomes (3, 2). For a flat transform it is zero and the
    // result is not finite.
    const float area = right.x * up.y - right.y * up.x;
    return Vector2{offset.x * up.y - offset.y * up.x, right.x * offset.y - right.y * offset.x} / area;
}

Vector2 LocalToScreenPoint(const RectTransform& transform, Vector2 localPoint) {
    const ScreenSpace space = ScreenSpace::Of(transform);
    return space.ToScreen(transform.TransformPoint(Vector3::From(localPoint)));
}

Vector2 ScreenToLocalPoint(const RectTransform& transform, Vector2 screenPoint) {
    const Vector2 local = ScreenSpace::Of(transform).ToLocal(transform, screenPoint);
    return std::isfinite(local.x + local.y) ? local : Vector2{};
}

bool ContainsScreenPoint(const RectTransform& transform, Vector2 screenPoint) {
    const Vector2 local = ScreenSpace::Of(transform).ToLocal(transform, screenPoint);
    return transform.LocalRect().Contains(local);
}

Rect ScreenRectOf(const RectTransform& transform) {
    return ScreenSpace::Of(transform).ToScreen(transform);
}

} // namespace sorrelwick
