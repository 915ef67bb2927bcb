#pragma once

#include "platform/canvas/CanvasSystem.h"
#include "platform/canvas/ScreenSpace.h"
#include "platform/render/DrawList.h"

namespace sorrelwick {

/// What is rounded to whole pixels when a frame is placed.
enum class Snap {
    Size,  ///< the size stays the same wherever it moves, so that one fitted picture serves
    Edges, ///< neighbours meet without a gap
};

/// Adds graphics to a draw list.
///
/// A graphic places a frame on a part of its rectangle and then draws in the frame's pixels, from its top
/// left. For an upright graphic at a steady scale these are the display's own pixels, so a picture made for
/// `Density` is copied exactly. While a graphic is zooming, the pictures for its unscaled size are stretched.
class Painter {
public:
    /// In a still picture nothing counts as moving.
    Painter(DrawList& list, bool isStill) : m_list(list), m_isStill(isStill) {}

    void Paint(const CanvasItem& item);
    /// Whether another frame would look no better.
    bool IsFinal() const { return m_isFinal; }

    /// Frame pixels to one unit of the graphic's space.
    float Density() const { return m_density; }
    /// Whether the graphic's scale and size are what they were.
    bool IsAtRest() const { return m_isAtRest; }
    bool IsGrey() const { return m_isGrey; }
    /// Draws from now on with only the alpha of the graphic's colour, for pictures that already have the
    /// rest.
    void LeaveOutColor();

    void PlaceFrame(const Rect& local, Snap snap);
    Vector2 FrameSize() const { return m_frameSize; }
    /// Leaves out whatever lies outside these fractions of the frame.
    void Crop(const Rect& fractions);
    bool IsVisible(const Rect& area) const;
    /// The pixels of the whole display, which no graphic can show more of.
    const PixelRect& DisplayBounds() const { return m_list.Bounds(); }

    /// A null texture draws plain colour.
    void Draw(const Texture* texture, const Rect& area, const Rect& uv = {0, 0, 1, 1});
    /// Fills the frame with one picture.
    void Fill(const Texture* texture);
    /// Fills a part of the frame, from twelve o'clock; a negative fraction turns anticlockwise.
    void FillSector(const Texture* texture, float fraction);

    /// Where a point of the root canvas's own space lies in the frame, and how long one of its units is.
    Vector2 FromRootCanvas(Vector2 point) const;
    float RootCanvasUnit() const { return m_rootUnit / m_frameRight.Length(); }

private:
    void Measure(Graphic& graphic);
    void SetColor(Color color);
    Vector2 ToPixels(Vector2 screenPoint) const;
    Vector2 FromFrame(Vector2 point) const {
        return m_frameOrigin + m_frameRight * point.x + m_frameDown * point.y;
    }
    std::array<Vertex, 4> Corners(const Rect& area, const Rect& uv) const;

    DrawList& m_list;
    bool m_isStill;
    bool m_isFinal = true;

    const Canvas* m_root = nullptr;
    ScreenSpace m_space{nullptr};
    /// Real pixels to one unit of the root canvas.
    float m_rootUnit = 1;

    const CanvasItem* m_item = nullptr;
    /// The graphic's space, in real pixels.
    Vector2 m_origin, m_right, m_up;
    float m_density = 1;
    bool m_isAtRest = true;
    bool m_isUpright = true;
    bool m_snaps = true;
    bool m_isGrey = false;
    Color32 m_color;

    Vector2 m_frameOrigin, m_frameRight, m_frameDown, m_frameSize;
    std::optional<Rect> m_crop;
};

} // namespace sorrelwick
