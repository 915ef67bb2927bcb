#include "platform/mesh/MeshRasterizer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sorrelwick {
namespace {

/// Twice the signed area of the triangle from an edge to a point. In doubles, because a corner may lie far
/// outside the picture.
double Area(Vector3 from, Vector3 to, double x, double y) {
    return (from.x - x) * (to.y - y) - (from.y - y) * (to.x - x);
}

/// The pixels of a row or column that the coordinates reach, the second excluded.
std::pair<int, int> Span(std::initializer_list<float> coordinates, int size) {
    const auto inside = [size](float at) { return static_cast<int>(std::clamp<float>(at, 0, size)); };
    return {inside(std::min(coordinates)), inside(std::max(coordinates) + 1)};
}

} // namespace

void MeshRasterizer::Draw(std::span<const ProjectedTriangle> triangles, Pixel background, Texture& target) {
    const std::span<Pixel> pixels = target.Edit();
    std::ranges::fill(pixels, background);
    m_depths.assign(pixels.size(), std::numeric_limits<float>::infinity());
    for (const ProjectedTriangle& triangle : triangles)
        Fill(triangle, target.Width(), target.Height(), pixels);
}

void MeshRasterizer::Fill(const ProjectedTriangle& triangle, int width, int height, std::span<Pixel> pixels) {
    const auto& [a, b, c] = triangle.corners;
    const double area = Area(a, b, c.x, c.y);
    if (!std::isnormal(area))
        return;

    const auto [left, right] = Span({a.x, b.x, c.x}, width);
    const auto [top, bottom] = Span({a.y, b.y, c.y}, height);
    const double perArea = 1 / area;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const double ofA = Area(b, c, x + 0.5, y + 0.5) * perArea;
            const double ofB = Area(c, a, x + 0.5, y + 0.5) * perArea;
            const double ofC = Area(a, b, x + 0.5, y + 0.5) * perArea;
            const auto depth = static_cast<float>(ofA * a.z + ofB * b.z + ofC * c.z);
            const int index = y * width + x;
            if (ofA >= 0 && ofB >= 0 && ofC >= 0 && depth < m_depths[index]) {
                m_depths[index] = depth;
                pixels[index] = triangle.color;
            }
        }
    }
}

} // namespace sorrelwick
