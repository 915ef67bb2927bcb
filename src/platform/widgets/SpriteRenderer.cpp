/*
 * Paints a sprite around the object's position, whatever the size of its rectangle.
 */
#include "platform/widgets/SpriteRenderer.h"

#include "platform/canvas/Painter.h"
#include "platform/template/Properties.h"

namespace sorrelwick {

void SpriteRenderer::Configure(const Properties& properties) {
    Graphic::Configure(properties);
    properties.Read("sprite", m_sprite);
}

void SpriteRenderer::Paint(Painter& painter) {
    if (!m_sprite)
        return;
    // Puts the pivot at the origin: a 100 by 50 sprite with its pivot at 0.5, 0.5 starts at -50,
    // -25.
    const Vector2 corner = -m_sprite->rect.Size() * m_sprite->pivot;
    painter.PlaceFrame(Rect::FromCorners(corner, corner + m_sprite->rect.Size()), Snap::Size);
    painter.Fill(&m_fitted.Get(painter, *m_sprite, painter.FrameSize()));
}

} // namespace sorrelwick
