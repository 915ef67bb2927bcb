#pragma once

#include "platform/math/Vector.h"

namespace sorrelwick {

/// The pointer as a control sees it, in screen units.
struct PointerEvent {
    Vector2 position;
    /// The movement since the last event; for the wheel, its notches.
    Vector2 delta;
    Vector2 pressPosition;
};

/// A component that can be pressed. A press goes to the nearest object, from the one that was hit upwards,
/// with an enabled component of this kind, and there to all of them. So do drags and the wheel.
class IPressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Also when the press is cancelled, or another object starts to drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After `OnPointerUp`, when the pointer is still over the control and dragged nothing.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~IPressHandler() = default;
};

class IDragHandler {
public:
    /// False leaves the drag to whatever lies around it.
    virtual bool TakesDrags() const { return true; }
    /// The pointer went down here or on a control inside; a drag may or may not follow.
    virtual void OnGrab(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~IDragHandler() = default;
};

class IWheelHandler {
public:
    virtual void OnWheel(const PointerEvent&) = 0;

protected:
    ~IWheelHandler() = default;
};

} // namespace sorrelwick
