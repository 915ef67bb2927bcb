/*
 * Draws a list of patches into a pixel buffer, back to front, on top of an opaque background. For
 * each patch, planes fitted through its first three corners give texture position, colour and
 * distance from the edges at any pixel. Each row's span is found from the outline, shaded in
 * pieces into a scratch buffer, or read straight from the texture, and blended onto the target.
 * Patches without area have to be sorted out before any plane is made, since the fitting divides
 * by the area.
 */
#include "platform/render/Rasterizer.h"

#include "platform/render/PixelMath.h"

#include <algorithm>
#include <cmath>

namespace sorrelwick {
namespace {

using namespace detail;

using Float4 = float __attribute__((vector_size(16)));
using Int4 = int __attribute__((vector_size(16)));

constexpr Pixel White = 0xFFFFFFFF;
/// Spans are shaded in pieces of this length, a multiple of four.
constexpr int PieceLength = 512;

/// A value that changes evenly across the screen.
struct Plane {
    float perX = 0, perY = 0, atOrigin = 0;

    /// At the centre of a pixel.
    float At(int x, int y) const { return perX * (x + 0.5f) + perY * (y + 0.5f) + atOrigin; }
};

/// Interpolates between a patch's first three corners.
class Interpolator {
public:
    // `m_area` is the cross product of two sides, twice the signed area of the triangle. The later
    // members use the earlier ones, so their order of declaration matters.
    explicit Interpolator(const Patch& patch)
        : m_origin(patch.corners[0].position), m_toSecond(patch.corners[1].position - m_origin),
          m_toThird(patch.corners[2].position - m_origin),
          m_area(m_toSecond.x * m_toThird.y - m_toSecond.y * m_toThird.x) {}

    // Must be false before `Through` is called, which divides by `m_area`.
    bool IsFlat() const { return std::abs(m_area) < 1e-4f; }

    Plane Through(float first, float second, float third) const {
        // Solves for the slopes that give the three values at the three corners. With corners (0,
        // 0), (10, 0), (10, 5) and values 0, 1, 1, the area term is 50, `perX` is 5 / 50 = 0.1 and
        // `perY` is 0. In a parallelogram the fourth corner then follows by itself.
        const float perX = ((second - first) * m_toThird.y - (third - first) * m_toSecond.y) / m_area;
        const float perY = ((third - first) * m_toSecond.x - (second - first) * m_toThird.x) / m_area;
        return {perX, perY, first - perX * m_origin.x - perY * m_origin.y};
    }

private:
    Vector2 m_origin, m_toSecond, m_toThird;
    float m_area;
};

/// Reads a patch's texture, never beyond the part that the patch shows.
class Sampler {
public:
    Sampler(const Patch& patch, const Interpolator& interpolator)
        : m_texels(patch.texture->Pixels().data()), m_stride(patch.texture->Width()) {
        const auto axis = [&](float Vector2::*coordinate, int size) {
            const auto at = [&](int corner) { return patch.corners[corner].uv.*coordinate * size; };
            const auto [low, high] = std::minmax({at(0), at(1), at(2), at(3)});
            // The slack keeps an edge that lies on a texel border from taking in the texel beyond
            // it. For uv 0.25 to 0.5 of 64 texels, the edges 16 and 32 give first 16 and last 31.
            const int first = static_cast<int>(std::clamp<float>(low + Slack, 0, size - 1));
            const int last = static_cast<int>(std::clamp<float>(high - Slack, first, size - 1));
            // Texel centres lie at halves, so taking off 0.5 makes the coordinate whole exactly at
            // a centre.
            return Axis{interpolator.Through(at(0) - 0.5f, at(1) - 0.5f, at(2) - 0.5f), first, last};
        };
        m_u = axis(&Vector2::x, m_stride);
        m_v = axis(&Vector2::y, patch.texture->Height());
    }

    /// The texels for `count` pixels: in the texture itself when they match one for one, else in `scratch`.
    const Pixel* Fetch(int x, int y, int count, Pixel* scratch) const {
        const float u = m_u.plane.At(x, y);
        const float v = std::clamp<float>(m_v.plane.At(x, y), m_v.first, m_v.last);
        // True when the row of the texture stays practically the same along the whole piece, as
        // for images that are not rotated.
        if (std::abs(m_v.plane.perX) * count < Slack) {
            // With the slack added, 6.99 counts as lying on row 7, while 7.3 lies between rows 7
            // and 8.
            const int row = static_cast<int>(v + Slack);
            const bool isOnRow = v - row < Slack;
            // The texels can be used in place when u starts at a whole column, moves on by one
            // texel per pixel without drifting over the piece, and stays within the part shown.
            if (const float column = std::floor(u + 0.5f);
                isOnRow && std::abs(u - column) + std::abs(m_u.plane.perX - 1) * count < Slack &&
                column >= m_u.first && column + count - 1 <= m_u.last)
                return m_texels + row * m_stride + static_cast<int>(column);
            // Row + 1 is looked at just when v lies beyond `row`; as v is at most `last`, that row
            // is still within the part.
            if (IsOneColor(row) && (isOnRow || IsOneColor(row + 1))) {
                Filter(x, y, 1, scratch);
                // One filtered pixel serves for all. `Pixel{...}` makes a copy, because `fill_n`
                // takes a reference and would otherwise read from the buffer that it fills.
                std::fill_n(scratch, count, Pixel{scratch[0]});
                return scratch;
            }
        }
        Filter(x, y, count, scratch);
        return scratch;
    }

private:
    /// A fraction of a texel too small to see.
    static constexpr float Slack = 1.f / 64;

    // `first` and `last` are the outermost texels that may be read, both included.
    struct Axis {
        Plane plane;
        int first, last;
    };

    /// For each of four pixels, the two nearest texels along an axis and the weight of the second.
    struct Taps {
        Int4 near, far;
        Pixel4 weight;

        Taps(const Axis& axis, int x, int y) {
            const Float4 first = Float4{} + static_cast<float>(axis.first);
            const Float4 last = Float4{} + static_cast<float>(axis.last);
            Float4 at = axis.plane.At(x, y) + Float4{0, 1, 2, 3} * axis.plane.perX;
            // Clamping before the split into texels keeps both taps within the axis's limits, so
            // neighbouring sprites in the same texture do not bleed in.
            at = at > first ? at : first;
            at = at < last ? at : last;
            // Counts in 1/256 of a texel: 5.25 becomes 1344, so near is 5, far is 6 and the weight
            // is 64. A whole 7 gives 7 for both, so `far` never passes the last texel.
            const Int4 fixed = __builtin_convertvector(at * 256, Int4);
            near = fixed >> 8;
            far = (fixed + 255) >> 8;
            weight = Pixel4(fixed & 255);
        }
    };

    /// True for the stretched middle of most nine-slice sprites.
    bool IsOneColor(int row) const {
        const Pixel* texels = m_texels + row * m_stride + m_u.first;
        // Compares each texel with its right neighbour. A single column has nothing to compare and
        // counts as one colour.
        return std::equal(texels, texels + (m_u.last - m_u.first), texels + 1);
    }

    void Filter(int x, int y, int count, Pixel* out) const {
        const auto gather = [texels = m_texels](Int4 at) {
            return Pixel4{texels[at[0]], texels[at[1]], texels[at[2]], texels[at[3]]};
        };
        // Writes whole groups of four, so `out` needs room for `count` rounded up. Pieces hold at
        // most `PieceLength` pixels, a multiple of four, so the scratch buffer suffices.
        for (int i = 0; i < count; i += 4) {
            const Taps u(m_u, x + i, y);
            const Taps v(m_v, x + i, y);
            // Mixes the two columns within one row; the line below then mixes the two rows. `row`
            // is already an offset in texels, hence the stride there.
            const auto along = [&](Int4 row) {
                return Mixed(gather(row + u.near), gather(row + u.far), u.weight);
            };
            Store4(out + i, Mixed(along(v.near * m_stride), along(v.far * m_stride), v.weight));
        }
    }

    // Points into the texture, which the draw list keeps alive while its patches are drawn.
    const Pixel* m_texels;
    int m_stride;
    Axis m_u, m_v;
};

/// Lays `source`, times `tint`, over `target`.
void Blend(const Pixel* source, Pixel tint, Pixel* target, int count) {
    // Adding a single value to an empty vector spreads it over all four lanes.
    const Pixel4 tints = Pixel4{} + tint;
    const auto blendFour = [&](const Pixel* from, Pixel* to) {
        Pixel4 above = Load4(from);
        if (tint != White)
            above = Multiplied(above, BlueRed(tints), GreenAlpha(tints));
        Store4(to, Over(above, Load4(to)));
    };
    int done = 0;
    for (; done + 4 <= count; done += 4) {
        const Pixel* four = source + done;
        // The combined alpha is 255 just when all of them are. Such pixels hide what is below, so
        // they are copied without reading the target.
        if (AlphaOf(four[0] & four[1] & four[2] & four[3] & tint) == 255 && tint == White)
            Store4(target + done, Load4(four));
        else
            blendFour(four, target + done);
    }
    if (done < count) {
        // The last one to three pixels go through padded copies, so nothing is read or written
        // past `count`. For 10 pixels, two groups of four are followed by a rest of 2.
        Pixel from[4] = {}, to[4] = {};
        std::copy(source + done, source + count, from);
        std::copy(target + done, target + count, to);
        blendFour(from, to);
        std::copy_n(to, count - done, target + done);
    }
}

/// Draws one patch, row by row.
class PatchRasterizer {
public:
    PatchRasterizer(const Patch& patch, const Interpolator& interpolator) {
        const auto& corners = patch.corners;
        std::ranges::transform(corners, m_outline.begin(), &Vertex::position);
        if (patch.texture)
            m_sampler.emplace(patch, interpolator);
        // One colour becomes a tint that `Blend` applies; otherwise the tint stays white and the
        // gradient is applied while shading.
        if (corners[0].color == corners[1].color && corners[0].color == corners[2].color)
            m_tint = Premultiplied(corners[0].color);
        else
            SetUpGradient(patch, interpolator);
        // Comes after the outline is filled in, as smoothing grows it.
        if (patch.shape == Patch::Shape::LoneQuad)
            SetUpSmoothEdges(interpolator);
    }

    void Draw(const PixelRect& area, PixelBuffer target) const {
        Pixel scratch[PieceLength];
        for (int y = area.top; y < area.bottom; ++y) {
            const auto [left, right] = SpanAt(y, area);
            for (int x = left; x < right; x += PieceLength) {
                const int count = std::min(PieceLength, right - x);
                // `Shade` leaves the tint to `Blend`, so a plain image can go from texture to
                // target without being copied first.
                Blend(Shade(x, y, count, scratch), m_tint, target.Row(y) + x, count);
            }
        }
    }

private:
    void SetUpGradient(const Patch& patch, const Interpolator& interpolator) {
        auto plane = m_gradient.emplace().begin();
        // The order alpha, red, green, blue is the one by which `ApplyGradient` indexes the
        // planes. Colours are premultiplied before interpolating, so a transparent corner adds no
        // colour of its own.
        for (const int shift : {24, 16, 8, 0}) {
            const auto at = [&](int corner) -> float {
                return Premultiplied(patch.corners[corner].color) >> shift & 255;
            };
            *plane++ = interpolator.Through(at(0), at(1), at(2));
        }
    }

    /// Grows the outline by half a pixel, and measures how far inside each of its edges a pixel lies.
    void SetUpSmoothEdges(const Interpolator& interpolator) {
        // `s` runs from 0 on the left side to 1 on the right, `t` likewise from top to bottom. One
        // over the steepness is the distance between the two sides: a slope of 0.05 means 20
        // pixels.
        const Plane s = interpolator.Through(0, 1, 1);
        const Plane t = interpolator.Through(0, 0, 1);
        const float width = 1 / std::hypot(s.perX, s.perY);
        const float height = 1 / std::hypot(t.perX, t.perY);
        // Each plane reads 0.5 on its edge and rises by 1 per pixel inwards. A pixel centred on
        // the edge is thus half covered, and one half a pixel further in fully.
        m_edges = {interpolator.Through(0.5f, width + 0.5f, width + 0.5f),
                   interpolator.Through(width + 0.5f, 0.5f, 0.5f),
                   interpolator.Through(0.5f, 0.5f, height + 0.5f),
                   interpolator.Through(height + 0.5f, height + 0.5f, 0.5f)};

        // Scaling the sides by half a pixel over the width or height moves each edge out by half a
        // pixel at right angles, also when the quad is slanted.
        const Vector2 right = (m_outline[1] - m_outline[0]) * (0.5f / width);
        const Vector2 down = (m_outline[2] - m_outline[1]) * (0.5f / height);
        m_outline = {m_outline[0] - right - down, m_outline[1] + right - down, m_outline[2] + right + down,
                     m_outline[3] - right + down};
    }

    /// The pixels of a row whose centres lie inside. An edge gives the same answer to both of its patches, so
    /// no pixel is missed or drawn twice.
    std::pair<int, int> SpanAt(int y, const PixelRect& area) const {
        const float centre = y + 0.5f;
        // Starts out reversed, so a row that no edge crosses gives an empty span and `Draw` skips
        // it.
        float left = area.right, right = area.left;
        for (std::size_t i = 0; i < 4; ++i) {
            // Sorting the ends makes the sum for x identical whichever way round a patch lists its
            // corners, so two neighbours agree on their common edge.
            const auto& [top, bottom] = std::minmax(m_outline[i], m_outline[(i + 1) % 4],
                                                    [](Vector2 a, Vector2 b) { return a.y < b.y; });
            // The top counts and the bottom does not, so a centre level with a corner is not taken
            // by both edges that continue there. Level edges never match, which also avoids a
            // division by zero.
            if (top.y <= centre && centre < bottom.y) {
                const float x = top.x + (centre - top.y) * (bottom.x - top.x) / (bottom.y - top.y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        // The first pixel whose centre is at or right of the edge: 2.5 gives 2, and 2.6 gives 3.
        // The right end is rounded alike but lies outside the span, so with a common edge at 5.5
        // pixel 5 belongs to the right patch alone.
        return {static_cast<int>(std::ceil(std::max<float>(left, area.left) - 0.5f)),
                static_cast<int>(std::ceil(std::min<float>(right, area.right) - 0.5f))};
    }

    const Pixel* Shade(int x, int y, int count, Pixel* scratch) const {
        const Pixel* texels = scratch;
        if (m_sampler)
            texels = m_sampler->Fetch(x, y, count, scratch);
        else
            std::fill_n(scratch, count, White);
        if (!m_gradient && !m_edges)
            return texels;

        // The texels may be the texture's own, so they are copied before being changed.
        if (texels != scratch)
            std::copy_n(texels, count, scratch);
        if (m_gradient)
            ApplyGradient(x, y, count, scratch);
        if (m_edges)
            SmoothEnds(x, y, count, scratch);
        return scratch;
    }

    void ApplyGradient(int x, int y, int count, Pixel* pixels) const {
        for (int i = 0; i < count; ++i) {
            const auto channel = [&](int index, unsigned most) {
                // Clamped because rounding, or a centre on the rim of the patch, can take the
                // plane slightly out of range.
                const float factor = std::clamp((*m_gradient)[index].At(x + i, y) / 255, 0.f, 1.f);
                return std::min(static_cast<unsigned>((pixels[i] >> (24 - 8 * index) & 255) * factor + 0.5f),
                                most);
            };
            // Alpha comes first, as it caps the colours: rounded separately, one might exceed it
            // and overflow in `Over`.
            const unsigned alpha = channel(0, 255);
            pixels[i] = Pack(alpha, channel(1, alpha), channel(2, alpha), channel(3, alpha));
        }
    }

    /// Fades the span from both ends inwards, as far as its pixels are only partly covered.
    void SmoothEnds(int x, int y, int count, Pixel* pixels) const {
        // Fades one pixel and tells whether it was partly covered. Near a corner the edges
        // multiply: 0.5 * 0.5 leaves a quarter, a factor of 64.
        const auto fade = [&](int i) {
            float coverage = 1;
            for (const Plane& edge : *m_edges)
                coverage *= Clamp01(edge.At(x + i, y));
            pixels[i] = Faded(pixels[i], static_cast<unsigned>(coverage * 255 + 0.5f));
            return coverage < 1;
        };
        int first = 0, last = count - 1;
        // Stops at the first fully covered pixel. The fully covered area is convex, so between one
        // found from the left and one from the right there is nothing to fade.
        while (first <= last && fade(first))
            ++first;
        // Stays above `first`, which the other loop has already handled, so no pixel is faded
        // twice. If all were partly covered, `first` has passed `last` and this does not run.
        while (last > first && fade(last))
            --last;
    }

    // The outline as drawn, already grown for a lone quad.
    std::array<Vector2, 4> m_outline;
    Pixel m_tint = White;
    std::optional<Sampler> m_sampler;
    /// Alpha, red, green and blue.
    std::optional<std::array<Plane, 4>> m_gradient;
    // Set for lone quads alone: how far inside each edge a pixel lies, plus a half.
    std::optional<std::array<Plane, 4>> m_edges;
};

} // namespace

void Rasterize(const DrawList& list, const PixelRect& area, PixelBuffer target) {
    // Made opaque after premultiplying, so a translucent background looks as if laid over black:
    // white at alpha 128 becomes 0xFF808080. `area` has to lie within `target`.
    const Pixel background = Premultiplied(list.Background()) | 0xFF000000;
    for (int y = area.top; y < area.bottom; ++y)
        std::fill_n(target.Row(y) + area.left, area.Width(), background);

    for (const Patch& patch : list.Patches()) {
        // `Bounds` already respects the patch's clip, so this also keeps the drawing inside it.
        const PixelRect touched = patch.Bounds().Intersection(area);
        if (const Interpolator interpolator(patch); !touched.IsEmpty() && !interpolator.IsFlat())
            PatchRasterizer(patch, interpolator).Draw(touched, target);
    }
}

} // namespace sorrelwick
