#pragma once

#include "platform/math/Rect.h"
#include "platform/render/Texture.h"

#include <array>

namespace sorrelwick {

struct Vertex {
    /// In real pixels from the top left.
    Vector2 position;
    /// From (0, 0) at the texture's top left to (1, 1).
    Vector2 uv;
    Color32 color{255, 255, 255, 255};

    bool operator==(const Vertex&) const = default;
};

/// One textured, clipped triangle, or the two that make a parallelogram.
struct Patch {
    enum class Shape {
        Triangle,
        Quad,     ///< meets its neighbours without a seam
        LoneQuad, ///< has no neighbours, so its edges may be smoothed
    };

    /// Round the outline. A triangle repeats its last; a quad has one colour.
    std::array<Vertex, 4> corners;
    Shape shape = Shape::Quad;
    PixelRect clip;
    /// Null for plain colour.
    const Texture* texture = nullptr;
    unsigned textureRevision = 0;

    /// The pixels that it may touch.
    PixelRect Bounds() const;
    bool operator==(const Patch&) const = default;
};

/// Everything on the screen, back to front, in real pixels. It keeps its textures alive.
class DrawList {
public:
    /// Empties the list, keeping its memory. `scale` is the real pixels to one pixel of the logical `Screen`.
    void Reset(int width, int height, float scale, Color32 background);

    /// Applies to what is added from now on.
    void SetClip(const PixelRect& clip) { m_clip = clip.Intersection(m_bounds); }

    /// A texture must be owned by a `std::shared_ptr`; null draws plain colour.
    void AddTriangle(const Texture* texture, const Vertex& a, const Vertex& b, const Vertex& c);
    void AddQuad(const Texture* texture, const std::array<Vertex, 4>& corners,
                 Patch::Shape shape = Patch::Shape::Quad);
    void AddRect(const Texture* texture, const Rect& area, Color32 color = {255, 255, 255, 255},
                 const Rect& uv = {0, 0, 1, 1});

    const PixelRect& Bounds() const { return m_bounds; }
    const PixelRect& Clip() const { return m_clip; }
    float Scale() const { return m_scale; }
    Color32 Background() const { return m_background; }
    const std::vector<Patch>& Patches() const { return m_patches; }

private:
    std::vector<Patch> m_patches;
    std::vector<std::shared_ptr<const Texture>> m_textures;
    PixelRect m_bounds;
    PixelRect m_clip;
    float m_scale = 1;
    Color32 m_background;
};

} // namespace sorrelwick
