#pragma once

#include "platform/core/Signal.h"
#include "platform/input/PointerEvent.h"
#include "platform/scene/Component.h"

namespace sorrelwick {

/// Lets drags and the wheel move a content object about within its parent, the viewport. It neither clips nor
/// catches presses by itself: put a `Mask` and a graphic beside it. Content smaller than the viewport rests
/// where its pivot says.
///
/// Template keys: `content`, `horizontal` (false), `vertical` (true), `movement`: "elastic" or "clamped",
/// `inertia` (true).
class ScrollRect final : public Component, public IDragHandler, public IWheelHandler {
public:
    enum class Movement { Elastic, Clamped };

    SceneObject* Content() const { return m_content.Get(); }
    void SetContent(SceneObject* content) { m_content = content; }

    /// 0 shows the content's left or bottom edge, 1 its right or top; outside that it is pulled past its end.
    /// Setting it stops the movement.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, NormalizedPosition().y}); }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }

    /// In the viewport's units a second.
    Vector2 Velocity() const { return m_velocity; }
    void StopMovement() { m_velocity = {}; }

    /// Raised with the normalized position, late in each frame in which the content has moved or resized.
    Signal<Vector2> valueChanged;

    bool horizontal = false;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    bool hasInertia = true;

    void Configure(const Properties& properties) override;

private:
    /// The viewport's bottom left corner lies `offset` from the content's, and belongs within 0..`slack`.
    struct Travel {
        Vector2 offset, slack, viewSize;

        /// How far the content would have to move to be within its limits.
        Vector2 Overshoot() const;
    };

    void OnDisable() override;
    void LateUpdate() override;
    void OnGrab(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent&) override { m_isDragging = false; }
    void OnWheel(const PointerEvent& pointer) override;

    bool HasContent() const;
    Travel Measure() const;
    Vector2 Axes() const { return {horizontal ? 1.f : 0.f, vertical ? 1.f : 0.f}; }
    Vector2 Position() const;
    void MoveBy(Vector2 distance);
    Vector2 InViewport(Vector2 screenPoint) const;
    void Coast(float seconds);

    Ref<SceneObject> m_content;
    Vector2 m_velocity;
    /// The content's position less the pointer's, during a drag.
    Vector2 m_grip;
    Vector2 m_lastPosition;
    Vector2 m_lastSlack;
    bool m_isDragging = false;
};

} // namespace sorrelwick
