#include "ui/guide/GuidanceController.h"

#include "kernel/FrameworkException.h"
#include "platform/canvas/Canvas.h"
#include "platform/loop/FrameTime.h"
#include "platform/widgets/Image.h"
#include "ui/guide/GuidanceEventPenetrate.h"
#include "ui/window/UIManager.h"

#include <algorithm>

namespace sorrelwick {

namespace {

constexpr Vector2 WideOpen{1500, 1500};

Vector2 WorldToCanvasPos(const Canvas& canvas, Vector3 world) {
    return ScreenToLocalPoint(canvas.Transform(), UIManager::GetCamera().WorldToScreenPoint(world).XY());
}

std::array<Vector2, 4> CornersOnCanvas(const Canvas& canvas, const RectTransform& transform) {
    std::array<Vector2, 4> corners;
    std::ranges::transform(transform.WorldCorners(), corners.begin(),
                           [&](Vector3 corner) { return WorldToCanvasPos(canvas, corner); });
    return corners;
}

/// One step of a critically damped spring, which never passes its target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float seconds) {
    const float omega = 2 / std::max(0.0001f, smoothTime);
    const float x = omega * seconds;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float drift = (velocity + omega * change) * seconds;
    const float next = target + (change + drift) * decay;
    const bool overshoots = (target > current) == (next > target);
    velocity = overshoots ? 0 : (velocity - omega * drift) * decay;
    return overshoots ? target : next;
}

} // namespace

void GuidanceController::SetTarget(const RectTransform& target, bool isPauseGame, float timer) {
    m_material = Object().RequireComponent<Image>().GetMaterial();
    if (!m_material)
        throw FrameworkException("The image of {0} has no material to cut a hole with.", Object().Path());
    m_target = target.Object();
    m_isPauseGame = isPauseGame;
    m_shrinkTime = timer;
    if (auto* filter = Object().GetComponent<GuidanceEventPenetrate>())
        filter->SetTarget(&target);

    const Canvas& canvas = UIManager::GetCanvas();
    const Corners corners = CornersOnCanvas(canvas, target);
    const Vector2 centre = Vector2{corners[0].x + corners[3].x, corners[0].y + corners[1].y} / 2;
    m_targetSize = SizeAround(corners);
    m_material->SetVector("_Center", {centre.x, centre.y});

    std::array<float, 4> distances;
    std::ranges::transform(CornersOnCanvas(canvas, canvas.Transform()), distances.begin(),
                           [&](Vector2 corner) { return (corner - centre).Length(); });
    const Vector2 start = StartSize(distances);
    m_currentSize = {std::max(m_currentSize.x, start.x), std::max(m_currentSize.y, start.y)};
    Show(*m_material, m_currentSize);

    Routines::Stop(m_shrink);
    if (isPauseGame)
        m_shrink = StartRoutine(StartShink());
}

void GuidanceController::ClearTaget() {
    if (m_material)
        Show(*m_material, WideOpen);
    m_target = nullptr;
}

void GuidanceController::Update() {
    if (m_isPauseGame || !m_target)
        return;
    for (const auto axis : {&Vector2::x, &Vector2::y}) {
        const float next = SmoothDamp(m_currentSize.*axis, m_targetSize.*axis, m_shrinkVelocity.*axis,
                                      m_shrinkTime, FrameTime::Delta());
        if (!Approximately(next, m_currentSize.*axis))
            m_currentSize.*axis = next;
    }
    Show(*m_material, m_currentSize);
}

Routine GuidanceController::StartShink() {
    for (float time = 0; time < m_shrinkTime; time += FrameTime::UnscaledDelta()) {
        Show(*m_material, Lerp(m_currentSize, m_targetSize, time / m_shrinkTime));
        co_await NextFrame();
    }
    Show(*m_material, m_targetSize);
}

Vector2 CircleGuidanceController::SizeAround(const Corners& target) const {
    return Vector2{1, 1} * (target[2] - target[0]).Length() / 2;
}

Vector2 CircleGuidanceController::StartSize(const std::array<float, 4>& distances) const {
    return Vector2{1, 1} * std::ranges::max(distances);
}

void CircleGuidanceController::Show(Material& material, Vector2 size) const {
    material.SetFloat("_Slider", size.x);
}

Vector2 RectGuidanceController::SizeAround(const Corners& target) const {
    return Vector2{(target[3] - target[0]).Length(), (target[1] - target[0]).Length()} / 2;
}

Vector2 RectGuidanceController::StartSize(const std::array<float, 4>& distances) const {
    return {std::max(distances[0], distances[2]), std::max(distances[1], distances[3])};
}

void RectGuidanceController::Show(Material& material, Vector2 size) const {
    material.SetFloat("_SliderX", size.x);
    material.SetFloat("_SliderY", size.y);
}

} // namespace sorrelwick
