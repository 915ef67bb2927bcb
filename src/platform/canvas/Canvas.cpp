/*
 * Finds the root canvas of an object and fits it to the screen. Scale, mode and camera are looked
 * up on the root, so a nested canvas answers with the root's values. FitToScreen runs from Update
 * and after a change of mode or camera, while Affect passes the canvas's part of the state down
 * during CanvasSystem's collection.
 */
#include "platform/canvas/Canvas.h"

#include "platform/canvas/CanvasScaler.h"
#include "platform/canvas/CanvasSystem.h"
#include "platform/display/Screen.h"
#include "platform/template/Properties.h"

namespace sorrelwick {

// The parents are asked first, so the topmost canvas wins and the object's own counts only when
// none lies above.
Canvas* Canvas::RootOf(const SceneObject& object) {
    Canvas* above = object.Parent() ? RootOf(*object.Parent()) : nullptr;
    return above ? above : object.GetComponent<Canvas>();
}

Camera* Canvas::WorldCamera() const {
    return Root().m_camera.Get();
}

float Canvas::ScaleFactor() const {
    const auto* scaler = Root().Object().GetComponent<CanvasScaler>();
    return scaler && scaler->IsEnabled() ? scaler->ScaleFactor() : 1;
}

void Canvas::SetRenderMode(RenderMode mode) {
    Change(m_renderMode, mode);
    FitToScreen();
}

void Canvas::SetWorldCamera(Camera* camera) {
    Change(m_camera, Ref<Camera>(camera));
    FitToScreen();
}

void Canvas::FitToScreen() {
    if (!IsRoot())
        return;
    const float scale = ScaleFactor();
    RectTransform& transform = Transform();
    transform.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    transform.SetPivot({0.5f, 0.5f});
    // A screen of 1080 by 1920 at scale 2 makes a canvas of 540 by 960 units. The overlay then
    // enlarges it by 2, back to screen pixels.
    transform.SetSizeDelta(Screen::Size() / scale);

    Camera* camera = m_renderMode == RenderMode::Camera ? m_camera.Get() : nullptr;
    transform.SetLocalScale(Vector3::All(camera ? 1 : scale));
    if (!camera) {
        transform.SetPosition(Vector3::From(Screen::Size() / 2));
        return;
    }
    camera->orthographic = true;
    // Half the height, as an orthographic size is measured from the centre: 480 for 960 units.
    camera->orthographicSize = transform.SizeDelta().y / 2;
    // A canvas cannot chase a camera that it carries.
    if (!camera->Object().IsInside(Object()))
        transform.SetPosition(camera->Transform().Position() + Vector3{0, 0, m_planeDistance});
}

void Canvas::Configure(const Properties& properties) {
    if (properties.Read("camera", m_camera))
        m_renderMode = RenderMode::Camera;
    properties.Read("planeDistance", m_planeDistance);
    properties.Read("overrideSorting", m_overrideSorting);
    properties.Read("order", m_sortingOrder);
    properties.ReadChoice("sortingLayer", m_isInGuideLayer, {{DefaultLayer, false}, {GuideLayer, true}});
}

void Canvas::OnEnable() {
    CanvasSystem::Current().Add(*this);
}

void Canvas::OnDisable() {
    CanvasSystem::Current().Remove(*this);
}

void Canvas::Affect(CanvasState& state) const {
    state.nearest = this;
    if (!state.root) {
        state.root = state.sorter = this;
    } else if (m_overrideSorting) {
        state.sorter = this;
        // Drops the clip of the masks above, so a canvas with its own sorting can reach outside
        // them.
        state.clip = Rect::FromCorners({}, Screen::Size());
    }
}

} // namespace sorrelwick
