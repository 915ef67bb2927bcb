#include "platform/web/HtmlPainter.h"

#include <cmath>
#include <utility>

namespace sorrelwick {
namespace {

Vector2 Rounded(Vector2 point) {
    return {std::round(point.x), std::round(point.y)};
}

PixelRect ToPixels(const Rect& area) {
    const Vector2 min = Rounded(area.Min()), max = Rounded(area.Max());
    return {static_cast<int>(min.x), static_cast<int>(min.y), static_cast<int>(max.x),
            static_cast<int>(max.y)};
}

LinePicture DrawWord(const HtmlLayout::Word& word, float scale) {
    constexpr FontStyle Styles[2][2] = {{FontStyle::Normal, FontStyle::Italic},
                                        {FontStyle::Bold, FontStyle::BoldAndItalic}};
    const TextStyle style{.fontSize = word.fontSize,
                          .fontStyle = Styles[word.isBold][word.isItalic],
                          .alignment = TextAnchor::UpperLeft,
                          .richText = false};
    TextLayout layout;
    layout.SetText(word.text, style);
    layout.Arrange({}, style);
    return LinePicture::Draw(layout, layout.Lines().front(),
                             {.density = scale, .color = {255, 255, 255, 255}});
}

} // namespace

void HtmlPainter::Paint(DrawList& list, const HtmlLayout& page, const Rect& frame, float scroll,
                        float alpha) {
    if (std::exchange(m_scale, list.Scale()) != list.Scale())
        m_words.clear();
    list.SetClip(ToPixels(Rect::FromCorners(frame.Min() * m_scale, frame.Max() * m_scale)));

    const Rect view{0, scroll, frame.width, frame.height};
    // Rounded once, so that the page moves as a whole.
    const Vector2 origin = Rounded((frame.Min() - view.Min()) * m_scale);
    const auto place = [&](Vector2 point) { return origin + Rounded(point * m_scale); };
    for (const HtmlLayout::Mark& mark : page.marks) {
        if (mark.area.Intersection(view).IsEmpty())
            continue;
        Color32 color = mark.color;
        color.a = static_cast<std::uint8_t>(color.a * alpha);
        if (mark.word)
            PaintWord(list, *mark.word, place(mark.area.Min()), color);
        else
            PaintBox(list, Rect::FromCorners(place(mark.area.Min()), place(mark.area.Max())),
                     mark.cornerRadius * m_scale, color);
    }
}

void HtmlPainter::PaintWord(DrawList& list, const HtmlLayout::Word& word, Vector2 topLeft, Color32 color) {
    const auto [known, isNew] = m_words.try_emplace(word);
    if (isNew)
        known->second = DrawWord(word, m_scale);
    const auto& [texture, offset] = known->second;
    if (!texture)
        return;
    const Vector2 corner = topLeft + Vector2{0, std::round(word.fontSize * m_scale)} + offset;
    list.AddRect(
        texture.get(),
        {corner.x, corner.y, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())},
        color);
}

void HtmlPainter::PaintBox(DrawList& list, Rect area, float cornerRadius, Color32 color) {
    // A hairline survives a small window.
    area.width = std::max(area.width, 1.f);
    area.height = std::max(area.height, 1.f);

    std::shared_ptr<const Texture> shape;
    if (cornerRadius > 0 && std::max(area.width, area.height) <= Texture::LargestSide)
        shape = m_plain->Fitted({.source = m_plain->Bounds(),
                                 .width = static_cast<int>(area.width),
                                 .height = static_cast<int>(area.height),
                                 .cornerRadius = cornerRadius});
    list.AddRect(shape.get(), area, color);
}

} // namespace sorrelwick
