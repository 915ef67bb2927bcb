#pragma once

#include "platform/scene/SceneObject.h"

namespace sorrelwick {

class Material;

/// Cuts a hole into the mask image beside it, and shrinks that from the whole canvas down to a target. The
/// image needs the material of the hole's shape.
class GuidanceController : public Component {
public:
    /// With `isPauseGame` the hole shrinks evenly, in `timer` seconds of real time. Without, it eases in on
    /// scaled time and takes about twice as long.
    void SetTarget(const RectTransform& target, bool isPauseGame, float timer);
    /// Opens the hole wide.
    void ClearTaget();

protected:
    /// In canvas units: bottom left, top left, top right, bottom right.
    using Corners = std::array<Vector2, 4>;

private:
    /// A hole's size is its half width and half height.
    virtual Vector2 SizeAround(const Corners& target) const = 0;
    /// The size to start from, given how far the hole's centre is from each corner of the canvas.
    virtual Vector2 StartSize(const std::array<float, 4>& distances) const = 0;
    virtual void Show(Material& material, Vector2 size) const = 0;

    void Update() final;
    Routine StartShink();

    Ref<SceneObject> m_target;
    std::shared_ptr<Material> m_material;
    Vector2 m_targetSize;
    Vector2 m_currentSize;
    Vector2 m_shrinkVelocity;
    float m_shrinkTime = 0.5f;
    bool m_isPauseGame = false;
    RoutineId m_shrink{};
};

/// The hole is the circle through the target's corners.
class CircleGuidanceController final : public GuidanceController {
    Vector2 SizeAround(const Corners& target) const override;
    Vector2 StartSize(const std::array<float, 4>& distances) const override;
    void Show(Material& material, Vector2 size) const override;
};

/// The hole is the target's rectangle.
class RectGuidanceController final : public GuidanceController {
    Vector2 SizeAround(const Corners& target) const override;
    Vector2 StartSize(const std::array<float, 4>& distances) const override;
    void Show(Material& material, Vector2 size) const override;
};

} // namespace sorrelwick
