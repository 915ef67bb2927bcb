#pragma once

namespace sorrelwick {

/// Whole pixels of a picture, counted from its top left; `right` and `bottom` are just outside.
struct PixelRect {
    int left = 0, top = 0, right = 0, bottom = 0;

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }

    constexpr PixelRect Intersection(const PixelRect& other) const {
        return {Max(left, other.left), Max(top, other.top), Min(right, other.right),
                Min(bottom, other.bottom)};
    }
    constexpr PixelRect Union(const PixelRect& other) const {
        return {Min(left, other.left), Min(top, other.top), Max(right, other.right),
                Max(bottom, other.bottom)};
    }
    /// Whether the two overlap or lie side by side.
    constexpr bool Touches(const PixelRect& other) const {
        return left <= other.right && other.left <= right && top <= other.bottom && other.top <= bottom;
    }

    bool operator==(const PixelRect&) const = default;

private:
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    static constexpr int Max(int a, int b) { return a > b ? a : b; }
};

} // namespace sorrelwick
