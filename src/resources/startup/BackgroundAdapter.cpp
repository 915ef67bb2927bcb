/*
 * Looks for the canvas scaler until it is found, then scales the object to cover the canvas.
 */
#include "resources/startup/BackgroundAdapter.h"

#include "platform/canvas/CanvasScaler.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>

namespace sorrelwick {

void BackgroundAdapter::UpdateScale() {
    if (!m_scaler)
        m_scaler = Object().GetComponentInParents<CanvasScaler>();
    if (!m_scaler)
        return;
    const Vector2 size = m_scaler->Transform().Size();
    const Vector2 reference = m_scaler->ReferenceResolution();
    // A canvas of 2400 by 1080 and a reference of 1920 by 1080 give 1.25 and 1; the larger leaves
    // no gap, though the height overflows.
    Transform().SetLocalScale(Vector3::All(std::max(size.x / reference.x, size.y / reference.y)));
}

} // namespace sorrelwick
