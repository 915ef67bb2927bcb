/*
 * Does the rotation arithmetic through GLM, converting on the way in and out. `Euler` and
 * `EulerAngles` share one axis order, so angles read back describe the same rotation, though
 * perhaps in other numbers: x = 100 comes back as (80, 180, 180).
 */
#include "platform/math/Quaternion.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/euler_angles.hpp>

namespace sorrelwick {
namespace {

glm::quat ToGlm(Quaternion q) {
    // GLM's constructor takes w first, while `Quaternion` stores it last.
    return {q.w, q.x, q.y, q.z};
}

Quaternion FromGlm(glm::quat q) {
    return {q.x, q.y, q.z, q.w};
}

float ToWrappedDegrees(float radians) {
    // Rounding noise just below zero would otherwise read as almost a full turn.
    constexpr float Noise = 1e-4f;
    const float degrees = glm::degrees(radians);
    // -90 becomes 270, while -0.00001 becomes 0.
    return degrees < -Noise ? degrees + 360 : glm::max(0.f, degrees);
}

} // namespace

Quaternion Quaternion::Euler(Vector3 degrees) {
    const auto about = [](glm::vec3 axis, float angle) { return glm::angleAxis(glm::radians(angle), axis); };
    // The rightmost factor acts first, so swapping factors would change the rotation.
    return FromGlm(about({0, 1, 0}, degrees.y) * about({1, 0, 0}, degrees.x) * about({0, 0, 1}, degrees.z));
}

Vector3 Quaternion::EulerAngles() const {
    Vector3 radians;
    glm::extractEulerAngleYXZ(glm::mat4_cast(ToGlm(*this)), radians.y, radians.x, radians.z);
    return {ToWrappedDegrees(radians.x), ToWrappedDegrees(radians.y), ToWrappedDegrees(radians.z)};
}

Quaternion Quaternion::operator*(Quaternion other) const {
    return FromGlm(ToGlm(*this) * ToGlm(other));
}

Vector3 Quaternion::operator*(Vector3 vector) const {
    const glm::vec3 turned = ToGlm(*this) * glm::vec3(vector.x, vector.y, vector.z);
    return {turned.x, turned.y, turned.z};
}

} // namespace sorrelwick
