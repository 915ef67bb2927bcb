#pragma once

#include "platform/canvas/CanvasElement.h"
#include "platform/math/Color.h"
#include "platform/render/Material.h"

#include <memory>

namespace sorrelwick {

class Painter;

/// Something that a canvas draws in its object's rectangle, and that a press can hit.
///
/// Template keys: `color`, `raycast`, and `material` ("grey", "circleHole" or "rectHole").
class Graphic : public CanvasElement {
public:
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { Change(m_color, color); }

    /// A second factor on the colour, with which a control shows that it is pressed or switched off.
    Color Tint() const { return m_tint; }
    void SetTint(Color tint) { Change(m_tint, tint); }

    bool IsRaycastTarget() const { return m_isRaycastTarget; }
    void SetRaycastTarget(bool isTarget) { m_isRaycastTarget = isTarget; }

    /// Null for the default look.
    const std::shared_ptr<Material>& GetMaterial() const { return m_material; }
    void SetMaterial(const std::shared_ptr<Material>& material) { Change(m_material, material); }
    /// The shader that it is drawn with: the material's, unless a subclass knows better.
    virtual std::string_view RenderingShader() const;

    /// The size that would show all of it, for layout.
    virtual Vector2 PreferredSize() const;

    void Configure(const Properties& properties) override;

private:
    friend class Painter;

    virtual void Paint(Painter& painter) = 0;
    Graphic* AsGraphic() final { return this; }

    Color m_color = Color::White();
    Color m_tint = Color::White();
    std::shared_ptr<Material> m_material;
    /// As last painted, to tell a graphic at rest from one that is growing or shrinking.
    Vector2 m_paintedScale{1, 1};
    Vector2 m_paintedSize;
    int m_paintsUntilSteady = 0;
    bool m_isRaycastTarget = true;
};

/// Takes presses and draws nothing.
class InvisibleGraphic : public Graphic {
private:
    void Paint(Painter&) final {}
};

} // namespace sorrelwick
