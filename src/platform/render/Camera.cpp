/*
 * Converts points between world, viewport and screen, and keeps the run's list of enabled cameras.
 * A world point is turned into the camera's own axes and then measured against the half extents of
 * the view at its depth; the way back reverses these steps. Screen points are viewport points
 * scaled by the size of the target. Cameras enter and leave the list through their enable and
 * disable hooks.
 */
#include "platform/render/Camera.h"

#include "platform/display/Screen.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneGraph.h"
#include "platform/template/Properties.h"

#include <cmath>
#include <numbers>

namespace sorrelwick {
namespace {

// Numbers without a name here, such as 3, can still be given in a template's `layers`.
constexpr std::pair<std::string_view, int> LayerNames[] = {{"Default", 0},
                                                           {"TransparentFX", 1},
                                                           {"Ignore Raycast", 2},
                                                           {"Water", 4},
                                                           {"UI", 5},
                                                           {"Model", 8},
                                                           {"Hidden", SceneObject::HiddenLayer}};

// These are plain pointers, so a camera has to be disabled before it is destroyed.
struct RunningCameras {
    std::vector<Camera*> all;
};

} // namespace

std::optional<int> LayerByName(std::string_view name) {
    // The comparison is exact: "ui" finds nothing.
    for (const auto& [layerName, layer] : LayerNames)
        if (layerName == name)
            return layer;
    return std::nullopt;
}

// This is the live list, not a copy: enabling or disabling a camera while looping over it
// invalidates the loop's iterators.
const std::vector<Camera*>& Camera::All() {
    return RunState::Get<RunningCameras>().all;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    // Undoes the position and then the rotation, which leaves z as the distance along the view
    // axis.
    const Vector3 view = Transform().Rotation().Inverse() * (world - Transform().Position());
    const Vector2 half = HalfExtentsAt(view.z);
    // Maps -extent to 0 and +extent to 1. A point in the plane of a perspective camera has extent
    // 0 and is put in the middle instead of dividing by zero. Behind such a camera the extent is
    // negative, so points come out mirrored.
    const auto along = [](float offset, float extent) {
        return extent == 0 ? 0.5f : 0.5f + offset / extent / 2;
    };
    return {along(view.x, half.x), along(view.y, half.y), view.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    // Takes 0 to 1 back to -1 to 1: at viewport x 0.75 the offset is half of the half width.
    const Vector2 offset = (viewport.XY() * 2 - Vector2{1, 1}) * HalfExtentsAt(viewport.z);
    return Transform().Position() + Transform().Rotation() * Vector3::From(offset, viewport.z);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    // The factor 1 leaves z, the distance, as it is.
    return WorldToViewportPoint(world) * Vector3::From(PixelSize(), 1);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector2 size = PixelSize();
    return ViewportToWorldPoint({screen.x / size.x, screen.y / size.y, screen.z});
}

Vector2 Camera::PixelSize() const {
    if (!targetTexture)
        return Screen::Size();
    return {static_cast<float>(targetTexture->Width()), static_cast<float>(targetTexture->Height())};
}

float Camera::Aspect() const {
    return PixelSize().x / PixelSize().y;
}

Vector2 Camera::HalfExtentsAt(float distance) const {
    // Dividing by 360 halves the angle and turns it into radians: 60 degrees become pi / 6, so at
    // distance 10 half the height is about 5.77. An orthographic view ignores the distance.
    const float halfHeight =
        orthographic ? orthographicSize : distance * std::tan(fieldOfView * std::numbers::pi_v<float> / 360);
    return {halfHeight * Aspect(), halfHeight};
}

void Camera::SetClearColor(Color color) {
    m_clearColor = color;
    SceneGraph::Current().MarkChanged();
}

void Camera::Configure(const Properties& properties) {
    properties.Read("orthographic", orthographic);
    properties.Read("size", orthographicSize);
    properties.Read("fieldOfView", fieldOfView);
    properties.Read("near", nearClipPlane);
    properties.Read("far", farClipPlane);
    properties.Read("depth", depth);
    properties.Read("clearColor", m_clearColor);
    if (std::vector<int> layers; properties.Read("layers", layers)) {
        // The list replaces the mask rather than adding to it: layers 0 and 5 give 1 + 32 = 33.
        cullingMask = 0;
        for (const int layer : layers) {
            // Checked before the shift, which is undefined for a negative number or one beyond the
            // mask's 32 bits.
            if (layer < 0 || layer > 31)
                properties.Fail("a layer is a number from 0 to 31");
            cullingMask |= 1u << layer;
        }
    }
}

void Camera::OnEnable() {
    RunState::Get<RunningCameras>().all.push_back(this);
}

void Camera::OnDisable() {
    std::erase(RunState::Get<RunningCameras>().all, this);
}

} // namespace sorrelwick
