#pragma once

#include "platform/math/Vector.h"

namespace sorrelwick {

/// A rotation. A positive angle about z turns anticlockwise on screen.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    /// Degrees about z, then x, then y.
    static Quaternion Euler(Vector3 degrees);

    /// Each angle in [0, 360).
    Vector3 EulerAngles() const;
    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }

    /// `other` first, then this.
    Quaternion operator*(Quaternion other) const;
    Vector3 operator*(Vector3 vector) const;
    bool operator==(const Quaternion&) const = default;
};

} // namespace sorrelwick
