/*
 * Holds the defaults that a kind of graphic may override, and reads the look they share from a
 * template.
 */
#include "platform/canvas/Graphic.h"

#include "platform/template/Properties.h"

namespace sorrelwick {

std::string_view Graphic::RenderingShader() const {
    return m_material ? m_material->Shader() : Material::DefaultShader;
}

Vector2 Graphic::PreferredSize() const {
    // Asks for the size it already has, unless a subclass overrides this.
    return Transform().Size();
}

void Graphic::Configure(const Properties& properties) {
    properties.Read("color", m_color);
    properties.Read("raycast", m_isRaycastTarget);
    std::string_view shader;
    // Each configured graphic gets a new material of its own; without the key the present one
    // stays.
    if (properties.ReadChoice("material", shader,
                              {{"grey", Material::GreyShader},
                               {"circleHole", Material::CircleHoleShader},
                               {"rectHole", Material::RectHoleShader}}))
        m_material = std::make_shared<Material>(shader);
}

} // namespace sorrelwick
