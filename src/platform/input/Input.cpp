/*
 * Holds fed events until the `Input` phase, then offers each to the overlay and, for a press of
 * Escape, to the claims. What neither keeps updates the polled state and goes on to the gestures,
 * the event system and `received`, in that order.
 */
#include "platform/input/Input.h"

#include "platform/input/EventSystem.h"
#include "platform/input/TouchGestures.h"
#include "platform/loop/Application.h"

#include <algorithm>

namespace sorrelwick {

using Kind = InputEvent::Kind;

Input::Input() {
    Application::Current().On(Phase::Input) += {this, &Input::Process};
}

void Input::ClaimBackKey(Delegate<bool()> claim) {
    std::erase_if(m_backKeyClaims, [](const auto& held) { return !held; });
    m_backKeyClaims.push_back(std::move(claim));
}

bool Input::IsClaimed(const InputEvent& event) const {
    if (event.kind != Kind::KeyDown || event.key != Key::Escape)
        return false;
    // A copy, because a claim may add another while it is being asked.
    const auto claims = m_backKeyClaims;
    return std::any_of(claims.rbegin(), claims.rend(), [](const auto& claim) { return claim(); });
}

void Input::Process() {
    m_pressedKeys = 0;
    m_wasPointerPressed = m_wasPointerReleased = false;

    // Events that a handler feeds land in the emptied queue and wait for the next frame.
    m_batch.swap(m_queue);
    for (const InputEvent& event : m_batch) {
        bool isSwallowed = false;
        Guarded([&] { isSwallowed = overlay(event) || IsClaimed(event); });
        // Two swallowed events still matter: a key-up, or the key would stay held, and the end of
        // a press that the game has seen, which arrives as a cancel so that nothing is clicked.
        if (!isSwallowed)
            Deliver(event);
        else if (event.kind == Kind::KeyUp)
            Track(event);
        else if (m_isPointerHeld && (event.kind == Kind::PointerUp || event.kind == Kind::PointerCancel))
            Deliver({.kind = Kind::PointerCancel});
    }
    m_batch.clear();
}

void Input::Deliver(const InputEvent& event) {
    // Comes first, so that handlers which ask for the pointer or the keys see this event included.
    Track(event);
    TouchGestures::Current().Handle(event);
    EventSystem::Current().Handle(event);
    received.RaiseGuarded(event);
}

void Input::Track(const InputEvent& event) {
    switch (event.kind) {
        case Kind::PointerDown:
            m_pointerPosition = event.position;
            m_isPointerHeld = m_wasPointerPressed = true;
            break;
        case Kind::PointerMove:
        case Kind::Wheel: m_pointerPosition = event.position; break;
        case Kind::PointerUp: m_pointerPosition = event.position; [[fallthrough]];
        case Kind::PointerCancel:
            // Counts only when a press was open, and keeps a release from earlier in the frame.
            m_wasPointerReleased |= m_isPointerHeld;
            m_isPointerHeld = false;
            break;
        case Kind::KeyDown:
            m_pressedKeys |= Bit(event.key);
            m_heldKeys |= Bit(event.key);
            break;
        case Kind::KeyUp: m_heldKeys &= ~Bit(event.key); break;
        case Kind::KeyRepeat:
        case Kind::Text:
        case Kind::Composition: break;
    }
}

} // namespace sorrelwick
