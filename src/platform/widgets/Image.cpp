/*
 * Draws a sprite or a plain shape in one of three ways, which `Paint` chooses: around a hole that
 * the material describes, as nine slices, or whole. Each way first places the painter's frame, and
 * later positions are measured from that frame. Sliced and whole sprites are drawn from the
 * resized copy in `m_fitted`. A straight fill is a crop, so it has to be set before the drawing it
 * cuts.
 */
#include "platform/widgets/Image.h"

#include "platform/canvas/Painter.h"
#include "platform/render/Resample.h"
#include "platform/template/Properties.h"

#include <algorithm>
#include <cmath>

namespace sorrelwick {
namespace {

/// The pictures from which shapes without a sprite are drawn.
struct StockPictures {
    static constexpr int Side = 256;
    // One texel short of half the side, so that two borders of 127 leave 2 of the 256 texels as a
    // middle to stretch.
    static constexpr float Radius = Side / 2 - 1;

    std::shared_ptr<Texture> hole;
    std::shared_ptr<const Sprite> roundedBox;

    StockPictures() {
        std::vector<Pixel> pixels(Side * Side, ~Pixel{});
        RoundCorners(pixels, Side, Radius);
        roundedBox =
            Sprite::Create(std::make_shared<Texture>(Side, Side, pixels), {Radius, Radius, Radius, Radius});
        // The rounded box has to be made before this, as the pixels are inverted in place for the
        // hole.
        std::ranges::transform(pixels, pixels.begin(), [](Pixel pixel) { return ~pixel; });
        hole = std::make_shared<Texture>(Side, Side, std::move(pixels));
    }
};

/// Where one axis of a nine-slice picture is cut: in the frame, and in the texture.
struct Cuts {
    // Slice `i` lies between entries `i` and `i + 1`; `frame` is in pixels, `uv` runs from 0 to 1.
    std::array<float, 4> frame, uv;

    /// The borders are fractions of the picture, which is `texels` long and wanted `pixels` long.
    Cuts(float startBorder, float endBorder, int texels, float pixels, float frameLength) {
        // Texels that mix border and middle go to the border, unless that would leave no middle.
        float start = std::ceil(startBorder * texels - 0.01f), end = std::ceil(endBorder * texels - 0.01f);
        // Two borders of 0.45 in 10 texels round up to 5 and 5, which leaves nothing between them,
        // so they become 4 and 4. The 0.01 above keeps a slight float error from adding a texel to
        // a whole number.
        if (start + end >= texels) {
            start = std::floor(startBorder * texels);
            end = std::floor(endBorder * texels);
        }
        uv = {0, start / texels, 1 - end / texels, 1};

        // Pixels per texel, held down so that both borders fit: 20 and 20 texels in a frame of 60
        // get at most 1.5. The 1 avoids a division by zero when there is no border.
        const float zoom = std::min(std::round(pixels) / texels, frameLength / std::max(start + end, 1.f));
        const float first = std::round(start * zoom);
        // Rounding can make borders overlap: 1 and 1 texel at a zoom of 2.5 take 3 pixels each in
        // a frame of 5, so the second cut moves from 2 to 3.
        frame = {0, first, std::max(first, frameLength - std::round(end * zoom)), frameLength};
    }
};

/// Fills the frame but for a hole, which is round when there is a picture for it.
void PaintAroundHole(Painter& painter, const Material& material, Vector2 halfSize, const Texture* rim) {
    const Vector4 center = material.GetVector("_Center");
    const Vector2 middle = painter.FromRootCanvas({center.x, center.y});
    const Vector2 half =
        Vector2{std::max(halfSize.x, 0.f), std::max(halfSize.y, 0.f)} * painter.RootCanvasUnit();
    const auto whole = [](Vector2 v) { return Vector2{std::round(v.x), std::round(v.y)}; };
    // Rounded once and shared, so that the strips and the rim meet without seams.
    const Vector2 min = whole(middle - half), max = whole(middle + half), size = painter.FrameSize();

    painter.Crop({0, 0, 1, 1});
    // Around a hole from 40 to 60 in a frame of 100, the full-width strips cover rows 0 to 40 and
    // 60 to 100, and the side strips the rows between. They do not overlap, so a translucent
    // colour is not laid on twice.
    painter.Draw(nullptr, Rect::FromCorners({}, {size.x, min.y}));
    painter.Draw(nullptr, Rect::FromCorners({0, min.y}, {min.x, max.y}));
    painter.Draw(nullptr, Rect::FromCorners({max.x, min.y}, {size.x, max.y}));
    painter.Draw(nullptr, Rect::FromCorners({0, max.y}, size));
    // Fills the corners of the square that the round hole leaves over.
    if (rim)
        painter.Draw(rim, Rect::FromCorners(min, max));
}

bool IsRound(FillDirection direction) {
    return direction == FillDirection::Clockwise || direction == FillDirection::Anticlockwise;
}

} // namespace

void Image::SetNativeSize() {
    if (OverrideSprite())
        Transform().SetSize(OverrideSprite()->rect.Size());
}

Vector2 Image::PreferredSize() const {
    return OverrideSprite() ? OverrideSprite()->rect.Size() : Graphic::PreferredSize();
}

void Image::Configure(const Properties& properties) {
    Graphic::Configure(properties);
    properties.Read("sprite", m_sprite);
    // The setter clamps, so 1.5 becomes exactly 1 and painting can compare the amount with 0 and 1
    // directly.
    SetFillAmount(properties.Get("fill", m_fillAmount));
    properties.ReadChoice("fillDirection", m_fillDirection,
                          {{"right", FillDirection::Right},
                           {"left", FillDirection::Left},
                           {"up", FillDirection::Up},
                           {"down", FillDirection::Down},
                           {"clockwise", FillDirection::Clockwise},
                           {"anticlockwise", FillDirection::Anticlockwise}});
    properties.Read("preserveAspect", m_preservesAspect);
    properties.Read("borderScale", m_borderScale);
    properties.Read("cornerRadius", m_cornerRadius);
}

void Image::Paint(Painter& painter) {
    if (m_fillAmount == 0 || Transform().LocalRect().IsEmpty())
        return;
    const Sprite* sprite = OverrideSprite().get();
    const std::string_view shader = RenderingShader();
    // The order decides: a hole shader wins over sprite and radius. For the stock box the radius
    // becomes a border scale, so 12.7 gives 12.7 / 127 = 0.1.
    if (GetMaterial() && (shader == Material::CircleHoleShader || shader == Material::RectHoleShader))
        PaintHole(painter, shader == Material::CircleHoleShader);
    else if (!sprite && m_cornerRadius > 0)
        PaintSliced(painter, *RunState::Get<StockPictures>().roundedBox,
                    m_cornerRadius / StockPictures::Radius);
    else if (sprite && sprite->border != Insets{} && m_borderScale > 0 && !IsRound(m_fillDirection))
        PaintSliced(painter, *sprite, m_borderScale);
    else
        PaintWhole(painter, sprite);
}

void Image::PaintHole(Painter& painter, bool isRound) const {
    const Material& material = *GetMaterial();
    painter.PlaceFrame(Transform().LocalRect(), Snap::Edges);
    if (isRound)
        PaintAroundHole(painter, material, Vector2{1, 1} * material.GetFloat("_Slider"),
                        RunState::Get<StockPictures>().hole.get());
    else
        PaintAroundHole(painter, material, {material.GetFloat("_SliderX"), material.GetFloat("_SliderY")},
                        nullptr);
}

void Image::PaintWhole(Painter& painter, const Sprite* sprite) {
    Rect area = Transform().LocalRect();
    if (sprite && m_preservesAspect) {
        // The smaller ratio wins: a sprite of 200 by 100 in a square of 100 is scaled by 0.5 to
        // 100 by 50, then centred.
        const Vector2 size = sprite->rect.Size() *
                             std::min(area.width / sprite->rect.width, area.height / sprite->rect.height);
        area = Rect::FromCorners(area.Center() - size / 2, area.Center() + size / 2);
    }
    painter.PlaceFrame(area, sprite ? Snap::Size : Snap::Edges);
    // Leaving here saves making a copy for a picture that is out of sight.
    if (!painter.IsVisible(Rect::FromCorners({}, painter.FrameSize())))
        return;

    const Texture* texture =
        sprite ? &m_fitted.Get(painter, *sprite, painter.FrameSize(), m_cornerRadius) : nullptr;
    if (IsRound(m_fillDirection) && m_fillAmount < 1) {
        painter.FillSector(texture,
                           m_fillDirection == FillDirection::Clockwise ? m_fillAmount : -m_fillAmount);
    } else {
        ApplyStraightFill(painter);
        painter.Fill(texture);
    }
}

void Image::PaintSliced(Painter& painter, const Sprite& sprite, float borderScale) {
    const Rect area = Transform().LocalRect();
    painter.PlaceFrame(area, Snap::Edges);
    if (!painter.IsVisible(Rect::FromCorners({}, painter.FrameSize())))
        return;
    ApplyStraightFill(painter);

    // Borders that do not fit shrink on both axes, so that round corners stay round.
    const Insets& border = sprite.border;
    // Borders totalling 40 on both axes, in an area 20 wide and 100 high, get 0.5. An axis without
    // borders divides to infinity and so sets no limit.
    const float fit = std::min({borderScale, area.width / border.Total().x, area.height / border.Total().y});
    // The size of the whole sprite at the scale of its borders, not that of the frame, which the
    // stretched middle makes up.
    const Vector2 wanted = sprite.rect.Size() * fit * painter.Density();
    const Texture& texture = m_fitted.Get(painter, sprite, wanted);
    const Cuts across(border.left / sprite.rect.width, border.right / sprite.rect.width, texture.Width(),
                      wanted.x, painter.FrameSize().x);
    const Cuts down(border.top / sprite.rect.height, border.bottom / sprite.rect.height, texture.Height(),
                    wanted.y, painter.FrameSize().y);
    for (std::size_t y = 0; y < 3; ++y)
        for (std::size_t x = 0; x < 3; ++x)
            painter.Draw(
                &texture,
                Rect::FromCorners({across.frame[x], down.frame[y]}, {across.frame[x + 1], down.frame[y + 1]}),
                Rect::FromCorners({across.uv[x], down.uv[y]}, {across.uv[x + 1], down.uv[y + 1]}));
}

void Image::ApplyStraightFill(Painter& painter) const {
    if (m_fillAmount == 1)
        return;
    // At 0.3, left keeps the part from 0.7 to 1 across, and up the same part downwards, since y
    // grows towards the bottom. Round directions are not cropped.
    switch (m_fillDirection) {
        case FillDirection::Right: return painter.Crop({0, 0, m_fillAmount, 1});
        case FillDirection::Left: return painter.Crop({1 - m_fillAmount, 0, m_fillAmount, 1});
        case FillDirection::Down: return painter.Crop({0, 0, 1, m_fillAmount});
        case FillDirection::Up: return painter.Crop({0, 1 - m_fillAmount, 1, m_fillAmount});
        default: return;
    }
}

} // namespace sorrelwick
