/*
 * Paints a texture, or a plain colour without one, over the object's rectangle, with corners
 * rounded by a radius.
 */
#include "platform/widgets/RawImage.h"

#include "platform/canvas/Painter.h"
#include "platform/render/Sprite.h"
#include "platform/template/Properties.h"

namespace sorrelwick {

Vector2 RawImage::PreferredSize() const {
    if (!m_texture)
        return Graphic::PreferredSize();
    return {static_cast<float>(m_texture->Width()), static_cast<float>(m_texture->Height())};
}

void RawImage::Configure(const Properties& properties) {
    Graphic::Configure(properties);
    // Without a sprite in the properties, the texture set before stays.
    if (const auto sprite = properties.Get<std::shared_ptr<const Sprite>>("sprite"))
        m_texture = sprite->texture;
    properties.Read("cornerRadius", m_cornerRadius);
}

void RawImage::Paint(Painter& painter) {
    painter.PlaceFrame(Transform().LocalRect(), Snap::Size);
    const Vector2 size = painter.FrameSize();
    // The frame must be placed before its size is read. The fitted texture is fetched only for a
    // visible frame.
    if (painter.IsVisible(Rect::FromCorners({}, size)))
        painter.Fill(m_texture ? &m_fitted.Get(painter, m_texture, m_texture->Bounds(), size, m_cornerRadius)
                               : nullptr);
}

} // namespace sorrelwick
