/*
 * Turns canvas items, one at a time, into quads and triangles in a draw list. Paint sets the clip,
 * the colour and the graphic's axes in real pixels, has Measure choose the density, and then hands
 * over to the graphic. The graphic places a frame before it draws, since the drawing methods send
 * their points through the frame's origin and axes. The space of the root canvas is kept from item
 * to item and worked out again only when the root changes.
 */
#include "platform/canvas/Painter.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/Graphic.h"
#include "platform/scene/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sorrelwick {
namespace {

/// Pictures are made for at most this many times a graphic's unscaled size.
constexpr float LargestZoom = 4;
/// A pulse stands still for one frame at each of its turning points, so steadiness takes two.
constexpr int PaintsToSettle = 2;

/// Halves go up whatever their sign, and a rounding error in a half does not make things flicker.
Vector2 Rounded(Vector2 v) {
    // Unlike std::round, this takes -0.5 to 0 and not to -1, and 2.4995 still goes to 3.
    return {std::floor(v.x + 0.501f), std::floor(v.y + 0.501f)};
}

bool IsNear(float a, float b, float tolerance) {
    return std::abs(a - b) <= tolerance;
}

} // namespace

void Painter::Paint(const CanvasItem& item) {
    Graphic& graphic = *item.graphic;
    if (std::exchange(m_root, item.state.root) != item.state.root) {
        m_space = ScreenSpace(m_root);
        m_rootUnit = m_space.Scale() * m_list.Scale() * m_root->Transform().LocalToWorld().right.x;
    }
    // SetColor reads the tint and alpha through m_item, and m_isGrey too, so both are set before
    // it.
    m_item = &item;
    m_isGrey = graphic.RenderingShader() == Material::GreyShader;
    SetColor(graphic.GetColor());
    // A clip of an absurd size in a turned mask may come out as no number at all.
    const Rect& clip = item.state.clip;
    // A NaN or an infinity in one of the four carries into the sum, so one test covers them, and
    // the conversions to int below need finite values. Returning here skips Measure, so a hidden
    // graphic keeps its last painted scale and has no say in IsFinal.
    if (m_color.a == 0 || clip.IsEmpty() || !std::isfinite(clip.x + clip.y + clip.width + clip.height))
        return;

    const Vector2 min = Rounded(ToPixels(item.state.clip.Min()));
    const Vector2 max = Rounded(ToPixels(item.state.clip.Max()));
    // ToPixels turns the vertical axis over, so the clip's upper edge has the smaller pixel row.
    m_list.SetClip(
        {static_cast<int>(min.x), static_cast<int>(max.y), static_cast<int>(max.x), static_cast<int>(min.y)});

    const Affine& pose = graphic.Transform().LocalToWorld();
    // The -1 does for directions what ToPixels does for points.
    const Vector2 toPixels = Vector2{1, -1} * m_space.Scale() * m_list.Scale();
    m_origin = ToPixels(m_space.ToScreen(pose.origin));
    m_right = pose.right.XY() * toPixels;
    m_up = pose.up.XY() * toPixels;
    Measure(graphic);
    // The cross product is the area of one local unit in pixels. A graphic squashed flat gives
    // zero and is not painted, though Measure has already noted its scale and size.
    if (std::isnormal(m_right.x * m_up.y - m_right.y * m_up.x) && std::isfinite(m_origin.x + m_origin.y))
        graphic.Paint(*this);
}

void Painter::Measure(Graphic& graphic) {
    // Relative to the root canvas: an axis of 3 pixels under a root unit of 2 is a scale of 1.5.
    const Vector2 scale = Vector2{m_right.Length(), m_up.Length()} / m_rootUnit;
    const Vector2 size = graphic.Transform().Size();
    const Vector2 previousScale = std::exchange(graphic.m_paintedScale, scale);
    const bool hasResized = std::exchange(graphic.m_paintedSize, size) != size;
    // A change of scale sets the count to 2, and the next two unchanged paints take it to 1 and
    // then 0, so the second of them is the first steady one.
    if (m_isStill)
        graphic.m_paintsUntilSteady = 0;
    else if (!IsNear(scale.x, previousScale.x, 1e-5f) || !IsNear(scale.y, previousScale.y, 1e-5f))
        graphic.m_paintsUntilSteady = PaintsToSettle;
    else if (graphic.m_paintsUntilSteady > 0)
        --graphic.m_paintsUntilSteady;

    const bool isSteady = graphic.m_paintsUntilSteady == 0;
    // A resize alone denies rest for this paint but leaves the graphic steady, so density and
    // snapping carry on.
    m_isAtRest = isSteady && (m_isStill || !hasResized);
    // One graphic that is not at rest settles the answer for the painter's whole life.
    m_isFinal &= m_isAtRest;

    // In steps, so that the rounding errors of a turning graphic do not have its pictures made again.
    const float zoom = std::clamp(std::round(std::max(scale.x, scale.y) * 1000) / 1000, 0.01f, LargestZoom);
    // With a root unit of 2, a steady scale of 1.5 gives a density of 3, a scale of 6 is held to 4
    // and gives 8, and a changing one gives 2.
    m_density = m_rootUnit * (isSteady ? zoom : 1);
    m_isUpright = std::abs(m_right.y) + std::abs(m_up.x) < 1e-4f * m_density;
    // Only then is a frame pixel one real pixel along both axes. A scale of 2 by 1 has a zoom of 2
    // and fails on the second axis.
    m_snaps = isSteady && m_isUpright && IsNear(scale.x, zoom, 1e-3f) && IsNear(scale.y, zoom, 1e-3f);
}

void Painter::LeaveOutColor() {
    // Tint, grey and the canvas's alpha still apply, as SetColor adds them again.
    SetColor(Color::White().WithAlpha(m_item->graphic->GetColor().a));
}

void Painter::SetColor(Color color) {
    color = color * m_item->graphic->Tint();
    // Comes after the tint, so that a coloured tint turns grey too.
    if (m_isGrey)
        color.r = color.g = color.b = color.r * 0.3f + color.g * 0.59f + color.b * 0.11f;
    m_color = color.WithAlpha(color.a * m_item->state.alpha).ToColor32();
}

void Painter::PlaceFrame(const Rect& local, Snap snap) {
    m_crop.reset();
    // The frame starts at the top left and its second axis runs down, hence the largest local y.
    m_frameOrigin = m_origin + m_right * local.x + m_up * local.Max().y;
    m_frameRight = m_right / m_density;
    m_frameDown = -m_up / m_density;
    m_frameSize = local.Size() * m_density;
    if (!m_snaps)
        return;

    // Each axis is now one pixel forwards, or for a mirrored graphic one backwards.
    m_frameRight = Rounded(m_frameRight);
    m_frameDown = Rounded(m_frameDown);
    // The sum holds the sign of each axis: (1, 1) as a rule, (-1, 1) when mirrored sideways.
    const Vector2 direction = m_frameRight + m_frameDown;
    const Vector2 exactSize = m_frameSize;
    if (snap == Snap::Edges) {
        // An origin of 10.4 and a size of 5.3 give edges at 10 and 16, so the size is 6. A
        // neighbour that starts at 15.7 also begins at 16.
        m_frameSize = (Rounded(m_frameOrigin + exactSize * direction) - Rounded(m_frameOrigin)) * direction;
    } else {
        // Here 5.3 becomes 5 wherever the frame lies, and the origin moves by half the difference
        // to keep the picture centred.
        m_frameSize = Rounded(exactSize);
        m_frameOrigin += (exactSize - m_frameSize) * direction / 2;
    }
    m_frameOrigin = Rounded(m_frameOrigin);
    if (!local.IsEmpty())
        m_frameSize = {std::max(m_frameSize.x, 1.f), std::max(m_frameSize.y, 1.f)};
}

void Painter::Crop(const Rect& fractions) {
    // Uses the size of the frame just placed, so it must follow PlaceFrame, which clears the crop.
    m_crop = Rect::FromCorners(fractions.Min() * m_frameSize, fractions.Max() * m_frameSize);
}

bool Painter::IsVisible(const Rect& area) const {
    return !area.IsEmpty() && !Patch{.corners = Corners(area, {}), .clip = m_list.Clip()}.Bounds().IsEmpty();
}

void Painter::Draw(const Texture* texture, const Rect& area, const Rect& uv) {
    const Rect shown = m_crop ? area.Intersection(*m_crop) : area;
    if (shown.IsEmpty())
        return;
    // Measured on the whole area, so a crop cuts the picture and does not squeeze it: showing 50
    // of 100 pixels ends at half the uv range.
    const Vector2 uvPerPixel{uv.width / area.width, uv.height / area.height};
    const auto uvAt = [&](Vector2 point) { return uv.Min() + (point - area.Min()) * uvPerPixel; };
    m_list.AddQuad(texture, Corners(shown, Rect::FromCorners(uvAt(shown.Min()), uvAt(shown.Max()))));
}

void Painter::Fill(const Texture* texture) {
    const Rect frame = Rect::FromCorners({}, m_frameSize);
    // A cropped frame must go through Draw, where the crop is applied.
    if (m_isUpright || m_crop)
        Draw(texture, frame);
    else
        m_list.AddQuad(texture, Corners(frame, {0, 0, 1, 1}), Patch::Shape::LoneQuad);
}

void Painter::FillSector(const Texture* texture, float fraction) {
    const auto vertexAt = [&](Vector2 uv) { return Vertex{FromFrame(uv * m_frameSize), uv, m_color}; };
    const auto onRim = [&](float turns) {
        const float angle = std::copysign(turns, fraction) * 2 * std::numbers::pi_v<float>;
        // Zero points up, as frame rows run down. Dividing by the longer part stretches the ray to
        // the frame's edge: an eighth of a turn lands on uv (1, 0), the top right corner.
        const Vector2 ray{std::sin(angle), -std::cos(angle)};
        return vertexAt(Vector2{0.5f, 0.5f} + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y))));
    };
    // Eighths of a turn end at the corners, so the triangles fill the frame.
    const float end = std::abs(fraction);
    // A fraction of 0.3 gives three triangles, ending at 0.125, 0.25 and 0.3.
    for (float turns = 0; turns < end; turns += 0.125f)
        m_list.AddTriangle(texture, vertexAt({0.5f, 0.5f}), onRim(turns),
                           onRim(std::min(turns + 0.125f, end)));
}

Vector2 Painter::FromRootCanvas(Vector2 point) const {
    const Vector3 world = m_root->Transform().TransformPoint(Vector3::From(point));
    const Vector2 offset = ToPixels(m_space.ToScreen(world)) - m_frameOrigin;
    const auto along = [offset](Vector2 axis) {
        // Dividing by the squared length counts in frame pixels: an offset of 6 along an axis of
        // length 2 gives 3.
        return (offset.x * axis.x + offset.y * axis.y) / (axis.x * axis.x + axis.y * axis.y);
    };
    return {along(m_frameRight), along(m_frameDown)};
}

Vector2 Painter::ToPixels(Vector2 screenPoint) const {
    // With a bottom of 600 and a scale of 2, a screen height of 100 lands on row 400.
    return {screenPoint.x * m_list.Scale(), m_list.Bounds().bottom - screenPoint.y * m_list.Scale()};
}

std::array<Vertex, 4> Painter::Corners(const Rect& area, const Rect& uv) const {
    const Vector2 min = area.Min(), max = area.Max();
    return {Vertex{FromFrame(min), uv.Min(), m_color},
            Vertex{FromFrame({max.x, min.y}), {uv.Max().x, uv.y}, m_color},
            Vertex{FromFrame(max), uv.Max(), m_color},
            Vertex{FromFrame({min.x, max.y}), {uv.x, uv.Max().y}, m_color}};
}

} // namespace sorrelwick
