/*
 * Republishes an object's pointer events as signals, one for each event type, so that code can
 * listen without a handler component of its own. Because it accepts drags, a drag that begins on
 * it does not reach a scrolling parent.
 */
#pragma once

#include "platform/core/Signal.h"
#include "platform/input/PointerEvent.h"
#include "platform/scene/Component.h"

#include <array>

namespace sorrelwick {

// The values serve as indices into the listeners, and `Count` sizes that array, so a new type goes
// before it and `Count` itself must not be passed to `On`.
enum class EventTriggerType { PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag, Count };

/// Hands an object's presses and drags to listeners. It takes both, whether or not anyone listens.
class EventTrigger final : public Component, public IPressHandler, public IDragHandler {
public:
    using Listeners = Signal<const PointerEvent&>;

    Listeners& On(EventTriggerType type) { return m_listeners[static_cast<std::size_t>(type)]; }
    void Clear() { m_listeners = {}; }

private:
    using enum EventTriggerType;

    void OnPointerDown(const PointerEvent& pointer) override { On(PointerDown).RaiseGuarded(pointer); }
    void OnPointerUp(const PointerEvent& pointer) override { On(PointerUp).RaiseGuarded(pointer); }
    void OnPointerClick(const PointerEvent& pointer) override { On(PointerClick).RaiseGuarded(pointer); }
    void OnBeginDrag(const PointerEvent& pointer) override { On(BeginDrag).RaiseGuarded(pointer); }
    void OnDrag(const PointerEvent& pointer) override { On(Drag).RaiseGuarded(pointer); }
    void OnEndDrag(const PointerEvent& pointer) override { On(EndDrag).RaiseGuarded(pointer); }

    std::array<Listeners, static_cast<std::size_t>(Count)> m_listeners;
};

} // namespace sorrelwick
