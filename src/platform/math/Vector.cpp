/*
 * Measures and normalises vectors, and compares floats and points within a tolerance.
 */
#include "platform/math/Vector.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sorrelwick {
namespace {

constexpr float NegligibleLength = 1e-5f;

template <class Vector>
Vector UnitOrZero(Vector vector) {
    // Dividing by a tiny length would magnify rounding noise into a direction.
    const float length = vector.Length();
    return length > NegligibleLength ? vector / length : Vector{};
}

} // namespace

float Vector2::Length() const {
    return std::hypot(x, y);
}

Vector2 Vector2::Normalized() const {
    return UnitOrZero(*this);
}

float Vector3::Length() const {
    return std::hypot(x, y, z);
}

Vector3 Vector3::Normalized() const {
    return UnitOrZero(*this);
}

bool Approximately(float a, float b) {
    // Grows with the values: near 1000 a gap of 0.0005 passes, near 1 it does not. The smallest
    // normal float is the floor.
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    return std::abs(a - b) <= std::max(tolerance, std::numeric_limits<float>::min());
}

bool Approximately(Vector3 a, Vector3 b) {
    return (a - b).Length() < NegligibleLength;
}

} // namespace sorrelwick
