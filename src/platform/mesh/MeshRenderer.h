#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

#include <array>
#include <vector>

namespace sorrelwick {

/// It has one colour, and is seen from both sides.
struct MeshTriangle {
    std::array<Vector3, 3> corners;
    Color32 color;
};

/// Gives its object a shape, which the cameras with a target texture draw.
///
/// Template keys: `vertices`, a list of points, and `faces`, a list with the keys `color` and `corners`: the
/// indices of the vertices around a convex polygon.
class MeshRenderer final : public Component {
public:
    /// The active and enabled ones, in no particular order.
    static const std::vector<const MeshRenderer*>& All();

    void Configure(const Properties& properties) override;

    /// In the object's own space.
    std::vector<MeshTriangle> triangles;
    /// For a renderer with lights; ours has none.
    bool castsShadows = true;
    bool receivesShadows = true;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace sorrelwick
