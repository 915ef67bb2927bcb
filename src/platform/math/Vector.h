/*
 * Defines small value types for coordinates and the arithmetic that the other maths types build
 * on. The operators work on each coordinate by itself and return a new value, and the compound
 * forms go through the plain ones. Lengths and tolerant comparison are defined out of line, while
 * the rest can be evaluated at compile time except for the equality tests on vectors that are not
 * literal constants.
 */
#pragma once

namespace sorrelwick {

struct Vector2 {
    float x = 0, y = 0;

    float Length() const;
    /// Of length 1, or zero for a vector too short to have a direction.
    Vector2 Normalized() const;

    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
    // Multiplies coordinate by coordinate and is not a dot product: (2, 3) * (4, 5) is (8, 15).
    constexpr Vector2 operator*(Vector2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vector2 operator*(float factor) const { return {x * factor, y * factor}; }
    // The divisor should not be zero; `Normalized` compares the length with a threshold before it
    // divides.
    constexpr Vector2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }
    bool operator==(const Vector2&) const = default;
};

/// x points right, y up and z away from the viewer.
struct Vector3 {
    float x = 0, y = 0, z = 0;

    static constexpr Vector3 All(float value) { return {value, value, value}; }
    static constexpr Vector3 From(Vector2 xy, float z = 0) { return {xy.x, xy.y, z}; }
    constexpr Vector2 XY() const { return {x, y}; }

    float Length() const;
    Vector3 Normalized() const;

    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator+(Vector3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vector3 operator-(Vector3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vector3 operator*(Vector3 other) const { return {x * other.x, y * other.y, z * other.z}; }
    constexpr Vector3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vector3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    constexpr Vector3& operator+=(Vector3 other) { return *this = *this + other; }
    constexpr Vector3& operator-=(Vector3 other) { return *this = *this - other; }
    // Exact, so a rounding difference makes two vectors unequal; `Approximately` allows for it.
    bool operator==(const Vector3&) const = default;
};

// Has no arithmetic, so `Lerp` does not accept it.
struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;

    bool operator==(const Vector4&) const = default;
};

/// Not clamped: `t` outside 0..1 extrapolates.
template <class T>
constexpr T Lerp(T from, T to, float t) {
    // Needs only +, - and a product with a float, so it also serves vectors and `Color`. From 10
    // to 20 at 0.25 it gives 10 + 10 * 0.25 = 12.5.
    return from + (to - from) * t;
}

constexpr float Clamp01(float value) {
    // NaN fails the first comparison and becomes 0, so the result is in 0..1 for any input.
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

/// Equal but for rounding.
bool Approximately(float a, float b);
// Compares the distance between the points with a fixed limit, however large their coordinates
// are.
bool Approximately(Vector3 a, Vector3 b);

} // namespace sorrelwick
