#pragma once

#include "platform/math/Quaternion.h"

namespace sorrelwick {

/// Maps one space into another: where its three axes and its origin end up.
struct Affine {
    Vector3 right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1}, origin;

    /// Scales, then rotates, then moves.
    static Affine Compose(Vector3 position, Quaternion rotation, Vector3 scale);

    constexpr Vector3 MapVector(Vector3 v) const { return right * v.x + up * v.y + forward * v.z; }
    constexpr Vector3 MapPoint(Vector3 point) const { return MapVector(point) + origin; }

    /// A space squashed flat has no inverse; the result then maps everything to zero.
    Affine Inverse() const;

    /// `inner` first, then this.
    constexpr Affine operator*(const Affine& inner) const {
        return {MapVector(inner.right), MapVector(inner.up), MapVector(inner.forward),
                MapPoint(inner.origin)};
    }
    bool operator==(const Affine&) const = default;
};

} // namespace sorrelwick
