/*
 * Intersects two rectangles by comparing their corners.
 */
#include "platform/math/Rect.h"

#include <algorithm>

namespace sorrelwick {

Rect Rect::Intersection(const Rect& other) const {
    const Vector2 min{std::max(x, other.x), std::max(y, other.y)};
    const Vector2 max{std::min(Max().x, other.Max().x), std::min(Max().y, other.Max().y)};
    // Spans 0..2 and 5..8 give 5 and 5: width 0, not -3.
    return FromCorners(min, {std::max(min.x, max.x), std::max(min.y, max.y)});
}

} // namespace sorrelwick
