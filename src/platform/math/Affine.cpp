/*
 * Builds a transform from position, rotation and scale, and undoes one through GLM's matrix
 * inverse.
 */
#include "platform/math/Affine.h"

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace sorrelwick {

Affine Affine::Compose(Vector3 position, Quaternion rotation, Vector3 scale) {
    const Affine scaled{{scale.x, 0, 0}, {0, scale.y, 0}, {0, 0, scale.z}, position};
    // With no rotation the three products would change nothing, so they are skipped.
    if (rotation == Quaternion{})
        return scaled;
    return {rotation * scaled.right, rotation * scaled.up, rotation * scaled.forward, position};
}

Affine Affine::Inverse() const {
    const glm::mat3 axes(right.x, right.y, right.z, up.x, up.y, up.z, forward.x, forward.y, forward.z);
    if (glm::determinant(axes) == 0)
        return {{}, {}, {}, {}};

    const glm::mat3 inverted = glm::inverse(axes);
    const auto column = [&](int i) { return Vector3{inverted[i].x, inverted[i].y, inverted[i].z}; };
    Affine inverse{column(0), column(1), column(2), {}};
    // The old origin must map back to zero: with doubled axes and origin (4, 0, 0), the new origin
    // is (-2, 0, 0).
    inverse.origin = -inverse.MapVector(origin);
    return inverse;
}

} // namespace sorrelwick
