/*
 * Decides when a UI element has to be placed over a point of the world, and leaves the placing to
 * a `WorldUIBinding`. Changing a setting runs `UpdateBinding`, in which the derived class creates
 * the binding if needed and hands it the current settings. In each `LateUpdate` the binding runs
 * if the point is in view or something marked it dirty.
 */
#include "ui/world/WorldUI.h"

#include "platform/template/Properties.h"

namespace sorrelwick {

namespace {

// The viewport runs from 0 to 1. On a screen 1000 wide, the accepted range is -200 to 1200.
bool IsNearViewport(float coordinate) {
    return coordinate >= -0.2f && coordinate <= 1.2f;
}

} // namespace

bool WorldUI::IsWorldPositionInView(Vector3 position) {
    if (!m_worldCamera)
        return false;
    if (m_worldCamera->Object().IsActiveInHierarchy()) {
        m_viewPos = m_worldCamera->WorldToViewportPoint(position);
        return IsNearViewport(m_viewPos.x) && IsNearViewport(m_viewPos.y);
    }
    // An element already at the origin gives false, so the move is reported once and not in every
    // frame.
    if (!m_targetUI || Approximately(m_targetUI->Transform().Position(), {}))
        return false;
    m_targetUI->Transform().SetPosition({});
    // Once the camera is active again, the element must be placed even if its point has not moved.
    SetDirty();
    return true;
}

void WorldUI::UpdateBinding() {
    if (!m_targetUI)
        return;
    SetDirty();
    OnWorldUIBinding();
}

void WorldUI::SetDirty() {
    if (m_binding)
        m_binding->SetDirty();
}

// Without a binding `LateUpdate` does nothing, until an `UpdateBinding` makes a new one.
void WorldUI::ClearResetOnDespawn() {
    m_binding.reset();
    m_worldCamera = nullptr;
}

// Only fills the settings. The binding gets them at the next `UpdateBinding`, such as the one in
// `Awake`.
void WorldUI::Configure(const Properties& properties) {
    properties.Read("targetUI", m_targetUI);
    properties.Read("camera", m_worldCamera);
    properties.Read("worldOffset", m_worldOffset);
    properties.Read("uiOffset", m_uiOffset);
}

void WorldUI::LateUpdate() {
    // `IsNeedUpdate` is asked first even when the binding is dirty, because asking also renews the
    // view position behind `ZPos`.
    if (m_binding && (IsNeedUpdate() || m_binding->IsDirty()))
        m_binding->Update();
}

void WorldUIBindPos::Configure(const Properties& properties) {
    WorldUI::Configure(properties);
    properties.Read("follow", m_followPosition);
}

void WorldUIBindPos::OnWorldUIBinding() {
    if (!m_binding)
        m_binding.emplace();
    // Handed over at every binding, so this is where a camera changed since the last one takes
    // hold.
    m_binding->sceneCamera = WorldCamera();
    m_binding->Set(TargetUI(), m_followPosition, UIOffset(), WorldOffset());
}

void WorldUIBindTransform::ClearResetOnDespawn() {
    m_followObject = nullptr;
    WorldUI::ClearResetOnDespawn();
}

void WorldUIBindTransform::Configure(const Properties& properties) {
    WorldUI::Configure(properties);
    properties.Read("follow", m_followObject);
    properties.Read("edge", m_edge);
}

void WorldUIBindTransform::OnWorldUIBinding() {
    if (!m_followObject)
        return;
    if (!m_binding)
        m_binding.emplace().sceneCamera = WorldCamera();
    m_binding->Set(TargetUI(), m_followObject.Get(), UIOffset(), WorldOffset(), m_edge);
}

// Without an object to follow the point counts as out of view, though a dirty binding is still
// updated.
bool WorldUIBindTransform::IsNeedUpdate() {
    return m_followObject && IsWorldPositionInView(m_followObject->Transform().Position());
}

} // namespace sorrelwick
