#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

#include <memory>
#include <optional>
#include <vector>

namespace sorrelwick {

class Texture;

/// The render layer of that name, such as 5 for "UI".
std::optional<int> LayerByName(std::string_view name);

/// A view along its object's z axis, onto the screen or into a texture.
///
/// The viewport runs from (0, 0) at the bottom left to (1, 1). In viewport and screen points, z is the
/// distance along the view axis; points behind the camera still project.
///
/// Template keys: `orthographic`, `size`, `fieldOfView`, `near`, `far`, `depth`, `layers`, `clearColor`.
class Camera final : public Component {
public:
    /// The active and enabled cameras, in no particular order.
    static const std::vector<Camera*>& All();

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;

    /// The size of the target texture, or else of the screen.
    Vector2 PixelSize() const;
    float Aspect() const;
    /// Half the width and height of what is seen at that distance.
    Vector2 HalfExtentsAt(float distance) const;
    bool Sees(int layer) const { return (cullingMask >> layer & 1) != 0; }

    /// Of the cameras on the screen, the one of least depth gives it its background.
    Color ClearColor() const { return m_clearColor; }
    void SetClearColor(Color color);

    void Configure(const Properties& properties) override;

    bool orthographic = false;
    /// Half the height of an orthographic view.
    float orthographicSize = 5;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    /// Cameras draw in rising depth.
    float depth = 0;
    /// One bit for each render layer.
    unsigned cullingMask = ~0u;
    std::shared_ptr<Texture> targetTexture;

private:
    void OnEnable() override;
    void OnDisable() override;

    Color m_clearColor = Color::Black();
};

} // namespace sorrelwick
