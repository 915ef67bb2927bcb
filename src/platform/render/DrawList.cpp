/*
 * Collects the patches of a frame and leaves out those that cannot touch a pixel. Triangles and
 * rectangles are both turned into four corners for `AddQuad`, which stamps them with the clip of
 * that moment and tests their bounds. `Reset` has to come first: until then the clip is empty and
 * everything is dropped.
 */
#include "platform/render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace sorrelwick {

PixelRect Patch::Bounds() const {
    Vector2 min = corners[0].position;
    Vector2 max = min;
    for (const Vertex& corner : corners) {
        // One test covers both coordinates, as an infinity or NaN in either spoils the sum. The
        // empty result makes `AddQuad` drop the patch.
        if (!std::isfinite(corner.position.x + corner.position.y))
            return {};
        min = {std::min(min.x, corner.position.x), std::min(min.y, corner.position.y)};
        max = {std::max(max.x, corner.position.x), std::max(max.y, corner.position.y)};
    }
    // The rasterizer grows a lone quad by half a pixel on each side; a whole pixel covers that.
    const float fringe = shape == Shape::LoneQuad ? 1 : 0;
    const auto within = [](float value, int low, int high) {
        // Clamped while still a float, because converting one that does not fit an int is
        // undefined.
        return static_cast<int>(std::min<float>(std::max<float>(value, low), high));
    };
    return {within(min.x - fringe, clip.left, clip.right), within(min.y - fringe, clip.top, clip.bottom),
            within(std::ceil(max.x + fringe), clip.left, clip.right),
            within(std::ceil(max.y + fringe), clip.top, clip.bottom)};
}

void DrawList::Reset(int width, int height, float scale, Color32 background) {
    m_patches.clear();
    m_textures.clear();
    m_bounds = m_clip = {0, 0, width, height};
    m_scale = scale;
    m_background = background;
}

void DrawList::AddTriangle(const Texture* texture, const Vertex& a, const Vertex& b, const Vertex& c) {
    // The repeated corner makes an edge of no length, which crosses no row when drawn.
    AddQuad(texture, {a, b, c, c}, Patch::Shape::Triangle);
}

void DrawList::AddQuad(const Texture* texture, const std::array<Vertex, 4>& corners, Patch::Shape shape) {
    const Patch patch{corners, shape, m_clip, texture, texture ? texture->Revision() : 0};
    if (patch.Bounds().IsEmpty())
        return;
    // Compared with the last entry alone: A, A, B, A keeps three. Repeats cost memory but do no
    // harm.
    if (texture && (m_textures.empty() || m_textures.back().get() != texture))
        m_textures.push_back(texture->shared_from_this());
    m_patches.push_back(patch);
}

void DrawList::AddRect(const Texture* texture, const Rect& area, Color32 color, const Rect& uv) {
    const auto corner = [&](Vector2 at) {
        return Vertex{area.Min() + area.Size() * at, uv.Min() + uv.Size() * at, color};
    };
    // The order runs round the outline from the top left, as `Patch` requires.
    AddQuad(texture, {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
}

} // namespace sorrelwick
