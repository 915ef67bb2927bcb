/*
 * Projects a world point through the scene camera to the viewport, and from there through the UI
 * camera to the position of a UI element. `Set` chooses a fixed point or an object to follow, and
 * `Update` does the work when called. The last projected point is remembered, so an unmoved point
 * costs no layout change; the dirty flag overrides that whenever an offset or the target changes.
 */
#include "ui/world/WorldUIBinding.h"

#include "kernel/log/Log.h"
#include "platform/template/Properties.h"
#include "ui/window/UIManager.h"

#include <algorithm>

namespace sorrelwick {

void WorldUIBinding::Edge::Configure(const Properties& properties) {
    properties.Require("min", min);
    properties.Require("max", max);
}

// The mode is cleared first, so a call without an element leaves the binding idle instead of
// following its former target.
void WorldUIBinding::Set(SceneObject* ui, Vector3 position, Vector3 uiOffset, Vector3 worldOffset) {
    m_bindMode = BindMode::None;
    if (!ui)
        return;
    Bind(BindMode::Position, *ui, uiOffset, worldOffset);
    m_targetPosition = position;
}

void WorldUIBinding::Set(SceneObject* ui, SceneObject* worldObj, Vector3 uiOffset, Vector3 worldOffset,
                         std::optional<Edge> edge) {
    m_bindMode = BindMode::None;
    if (!ui || !worldObj)
        return;
    Bind(BindMode::Transform, *ui, uiOffset, worldOffset);
    m_targetObject = worldObj;
    m_edge = edge;
}

// The offset setters also mark the binding dirty, so a new element is placed even when its point
// equals the last one.
void WorldUIBinding::Bind(BindMode mode, SceneObject& ui, Vector3 uiOffset, Vector3 worldOffset) {
    m_bindMode = mode;
    m_targetUI = ui;
    SetUIOffset(uiOffset);
    SetWorldOffset(worldOffset);
}

void WorldUIBinding::SetWorldOffset(Vector3 offset) {
    m_worldOffset = offset;
    SetDirty();
}

void WorldUIBinding::SetUIOffset(Vector3 offset) {
    m_uiOffset = offset;
    SetDirty();
}

void WorldUIBinding::Update() {
    if (!sceneCamera || !m_targetUI || m_bindMode == BindMode::None)
        return;
    if (!sceneCamera->Object().IsActiveInHierarchy()) {
        m_targetUI->Transform().SetPosition({});
        // The element has left its place, but `m_oldPos` has not changed. Without the flag, a
        // camera that comes back to the same view would leave the element at the origin.
        return SetDirty();
    }
    // If the object has been destroyed, the position last read from it stays in use.
    if (m_bindMode == BindMode::Transform && m_targetObject)
        m_targetPosition = m_targetObject->Transform().Position();
    // A failure is logged and ends here, so it does not reach the caller's frame update.
    try {
        ScenePosition2UIPosition(*sceneCamera, UIManager::GetCamera(), m_targetPosition + m_worldOffset,
                                 m_targetUI->Transform(), m_uiOffset);
    } catch (const std::exception& failure) {
        Log::Error("{0}", failure.what());
    }
}

void WorldUIBinding::ScenePosition2UIPosition(const Camera& scene, const Camera& uiCamera, Vector3 posInScene,
                                              RectTransform& uiTarget, Vector3 offset) {
    const Vector3 point = uiCamera.ViewportToWorldPoint(scene.WorldToViewportPoint(posInScene));
    // The exchange stands first so that the flag is cleared on every pass, whether or not the
    // point moved.
    if (!std::exchange(m_isDirty, false) && Approximately(point, m_oldPos))
        return;
    m_oldPos = point;
    uiTarget.SetPosition(point);

    // Read back after `SetPosition`, because the limits apply to the anchored position that
    // follows from it.
    Vector2 position = uiTarget.AnchoredPosition();
    if (m_edge)
        for (const auto axis : {&Vector2::x, &Vector2::y})
            position.*axis = std::max(m_edge->min.*axis, std::min(position.*axis, m_edge->max.*axis));
    uiTarget.SetAnchoredPosition3D(Vector3::From(position) + offset);
}

} // namespace sorrelwick
