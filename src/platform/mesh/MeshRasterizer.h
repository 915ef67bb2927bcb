#pragma once

#include "platform/math/Vector.h"
#include "platform/render/Texture.h"

#include <array>

namespace sorrelwick {

/// A triangle as a camera sees it: x and y in pixels from the top left, and for z any measure of distance
/// that is linear across the picture.
struct ProjectedTriangle {
    std::array<Vector3, 3> corners;
    Pixel color = 0;

    bool operator==(const ProjectedTriangle&) const = default;
};

/// Paints flat triangles, of which the nearest at each pixel wins.
class MeshRasterizer {
public:
    void Draw(std::span<const ProjectedTriangle> triangles, Pixel background, Texture& target);

private:
    void Fill(const ProjectedTriangle& triangle, int width, int height, std::span<Pixel> pixels);

    std::vector<float> m_depths;
};

} // namespace sorrelwick
