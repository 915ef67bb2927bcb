#pragma once

#include "platform/math/Vector.h"

union SDL_Event;

namespace sorrelwick {

/// Where the logical screen lies in a window's own coordinates, which run downwards from its top left.
struct WindowMapping {
    /// The screen's bottom left.
    Vector2 origin;
    /// Window units to one of the screen's pixels.
    float scale = 1;

    Vector2 ToScreen(Vector2 point) const { return Vector2{point.x - origin.x, origin.y - point.y} / scale; }
    Vector2 ToWindow(Vector2 point) const { return origin + Vector2{point.x, -point.y} * scale; }
};

/// Hands a mouse, keyboard or input method event to `Input`, and ignores any other.
void FeedWindowInput(const SDL_Event& event, const WindowMapping& mapping);

} // namespace sorrelwick
