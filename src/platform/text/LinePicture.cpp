#include "platform/text/LinePicture.h"

#include "platform/render/PixelMath.h"
#include "platform/text/Font.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace sorrelwick {
namespace {

using namespace detail;

/// In pixels. The sheet grows with both, so a slip in a template could otherwise take all the memory.
constexpr float WidestOutline = 32;
constexpr float FarthestShadow = 128;
/// An outline's work grows with its width times the area of the line. This much lets a title across the
/// screen of a wide phone have the widest one; a line beyond all use gets a narrower one.
constexpr float OutlineBudget = WidestOutline * 1440 * 400;

int Whole(float value) {
    return static_cast<int>(std::lround(value));
}

float OutlineWidth(const TextInk& ink) {
    if (ink.effects.outlineColor.a <= 0)
        return 0;
    return std::clamp(ink.effects.outlineWidth * ink.density, 0.f, WidestOutline);
}

Vector2 ShadowOffset(const TextInk& ink) {
    if (ink.effects.shadowColor.a <= 0)
        return {};
    const Vector2 offset = ink.effects.shadowOffset * ink.density;
    return {std::clamp(offset.x, -FarthestShadow, FarthestShadow),
            std::clamp(offset.y, -FarthestShadow, FarthestShadow)};
}

/// A picture in the making, placed relative to the start of the baseline.
struct Sheet {
    PixelRect box;
    std::vector<Pixel> pixels;

    explicit Sheet(const PixelRect& area)
        : box(area), pixels(static_cast<std::size_t>(area.Width()) * area.Height()) {}

    void Stamp(const Glyph& glyph, int penX, Pixel color) {
        const PixelRect placed{glyph.box.left + penX, glyph.box.top, glyph.box.right + penX,
                               glyph.box.bottom};
        const PixelRect shown = placed.Intersection(box);
        for (int y = shown.top; !shown.IsEmpty() && y < shown.bottom; ++y) {
            const Pixel* from = &glyph.pixels[(y - placed.top) * placed.Width() + shown.left - placed.left];
            Pixel* to = &pixels[(y - box.top) * box.Width() + shown.left - box.left];
            for (int x = 0; x < shown.Width(); ++x)
                to[x] = Over(glyph.isColored ? from[x] : Faded(color, AlphaOf(from[x])), to[x]);
        }
    }

    /// Puts the silhouette, grown by `radius` and moved, behind what is there.
    ///
    /// Each offset within the radius lays the ink's alphas, weighted by how far the offset lies inside, over
    /// the silhouette. Inside the rim the weight is whole, so a row of offsets there lays the largest alpha
    /// of a span; those spans widen one pixel on each side at a time, which keeps a wide outline from costing
    /// the square of its width.
    void Underlay(Color color, float radius, int right, int down) {
        std::vector<std::uint8_t> alphas(pixels.size()), silhouette(pixels.size());
        std::ranges::transform(pixels, alphas.begin(), [](Pixel pixel) { return AlphaOf(pixel); });
        const int reach = static_cast<int>(std::ceil(radius));
        const auto weight = [radius](int dx, int dy) {
            return static_cast<unsigned>(Whole(Clamp01(radius + 1 - std::hypot(dx, dy)) * 256));
        };
        const auto shift = [&](int dx, int dy) { return (down + dy) * box.Width() + right + dx; };

        // For each row of offsets, the half width of its whole part; -1 where it has none.
        std::vector<int> wholeReach(2 * reach + 1, -1);
        for (int dy = -reach; dy <= reach; ++dy) {
            int& whole = wholeReach[dy + reach];
            while (whole < reach && weight(whole + 1, dy) == 256)
                ++whole;
            for (int dx = whole + 1; dx <= reach; ++dx) {
                if (const unsigned rim = weight(dx, dy)) {
                    Spread(silhouette, alphas, shift(dx, dy), rim);
                    if (dx > 0)
                        Spread(silhouette, alphas, shift(-dx, dy), rim);
                }
            }
        }
        std::vector<std::uint8_t> widest = alphas;
        for (int half = 0; half <= reach; ++half) {
            if (half > 0)
                Widen(widest);
            for (int dy = -reach; dy <= reach; ++dy)
                if (wholeReach[dy + reach] == half)
                    Spread(silhouette, widest, shift(0, dy), 256);
        }

        const Pixel ink = Premultiplied(color.ToColor32());
        std::ranges::transform(pixels, silhouette, pixels.begin(), [ink](Pixel above, std::uint8_t alpha) {
            return Over(above, Faded(ink, alpha));
        });
    }

private:
    /// The sheet's margins are wide enough that no ink wraps round from one row to the next.
    static void Spread(std::span<std::uint8_t> silhouette, std::span<const std::uint8_t> alphas, int shift,
                       unsigned weight) {
        const int count = static_cast<int>(alphas.size());
        for (int i = std::max(0, -shift); i < std::min(count, count - shift); ++i)
            silhouette[i + shift] = std::max<std::uint8_t>(silhouette[i + shift], alphas[i] * weight >> 8);
    }

    /// Gives each value the largest of itself and its two neighbours.
    static void Widen(std::vector<std::uint8_t>& values) {
        std::uint8_t before = 0;
        for (std::size_t i = 0; i < values.size(); ++i) {
            const std::uint8_t own = values[i];
            values[i] = std::max({before, own, i + 1 < values.size() ? values[i + 1] : std::uint8_t{0}});
            before = own;
        }
    }
};

} // namespace

LinePicture LinePicture::Draw(const TextLayout& layout, const TextLayout::Line& line, const TextInk& ink) {
    const auto forEachGlyph = [&](auto visit) {
        for (const auto& character :
             std::span(layout.Characters()).subspan(line.begin, line.end - line.begin)) {
            const float size = layout.FontSize() * character.scale * ink.density;
            const Glyph& glyph = character.font->Render(character.code, size, character.isItalic);
            if (!glyph.box.IsEmpty())
                visit(glyph, Whole(character.x * ink.density), character.color.value_or(ink.color));
        }
    };

    std::optional<PixelRect> inked;
    forEachGlyph([&](const Glyph& glyph, int penX, Color32) {
        const PixelRect box{glyph.box.left + penX, glyph.box.top, glyph.box.right + penX, glyph.box.bottom};
        inked = inked.value_or(box).Union(box);
    });
    if (!inked)
        return {};

    const float area = static_cast<float>(std::min(inked->Width(), Texture::LargestSide)) * inked->Height();
    const float outline = std::min(OutlineWidth(ink), OutlineBudget / area);
    const Vector2 shadow = ShadowOffset(ink);
    // One more pixel all round lets the edges fade out when the picture is turned or zoomed.
    const int margin =
        1 + Whole(std::ceil(outline) + std::ceil(std::max(std::abs(shadow.x), std::abs(shadow.y))));
    Sheet sheet({inked->left - margin, inked->top - margin,
                 std::min(inked->right + margin, inked->left - margin + Texture::LargestSide),
                 inked->bottom + margin});

    forEachGlyph(
        [&](const Glyph& glyph, int penX, Color32 color) { sheet.Stamp(glyph, penX, Premultiplied(color)); });
    if (outline > 0)
        sheet.Underlay(ink.effects.outlineColor, outline, 0, 0);
    if (shadow != Vector2{})
        sheet.Underlay(ink.effects.shadowColor, 0, Whole(shadow.x), Whole(-shadow.y));
    return {std::make_shared<Texture>(sheet.box.Width(), sheet.box.Height(), std::move(sheet.pixels)),
            {static_cast<float>(sheet.box.left), static_cast<float>(sheet.box.top)}};
}

} // namespace sorrelwick
