#pragma once

#include "platform/core/RunState.h"
#include "platform/core/Signal.h"
#include "platform/math/Rect.h"

#include <optional>
#include <string>

namespace sorrelwick {

/// Escape is the phone's back key.
enum class Key { Escape, Enter, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, BackQuote };

/// Something the player did. Positions are in screen units, from the bottom left.
struct InputEvent {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        PointerCancel, ///< the press ends without a click, as when the window loses the focus
        Wheel,
        KeyDown,
        KeyRepeat,
        KeyUp,
        Text,        ///< typed, committed by the input method, or pasted
        Composition, ///< what the input method is still working on; empty when it stops
    };

    Kind kind;
    Vector2 position;
    /// In notches; positive is to the right and away from the player.
    Vector2 wheel;
    Key key = Key::Escape;
    std::string text;
};

/// The pointer and the keyboard. What the display feeds takes effect in the next `Input` phase, when it goes
/// to the overlay, the controls and the touch gestures.
class Input final : public Trackable {
public:
    static Input& Current() { return RunState::Get<Input>(); }

    void Feed(InputEvent event) { m_queue.push_back(std::move(event)); }

    /// Whether it happened in this frame.
    bool WasKeyPressed(Key key) const { return m_pressedKeys & Bit(key); }
    bool WasEscapePressed() const { return WasKeyPressed(Key::Escape); }
    bool WasPointerPressed() const { return m_wasPointerPressed; }
    bool WasPointerReleased() const { return m_wasPointerReleased; }

    bool IsKeyHeld(Key key) const { return m_heldKeys & Bit(key); }
    bool IsPointerHeld() const { return m_isPointerHeld; }
    Vector2 PointerPosition() const { return m_pointerPosition; }

    /// For a view that lies above the game. Claims are asked newest first, each for as long as its owner
    /// lives, and one that returns true keeps that press of Escape from the game.
    void ClaimBackKey(Delegate<bool()> claim);

    /// Sees every event first, and returns true to keep it from the game. A press that the game has seen
    /// always ends for the game too.
    Delegate<bool(const InputEvent&)> overlay;
    /// Every event that the overlay let through, after the controls have had it.
    Signal<const InputEvent&> received;

    /// Set by whoever takes text, to where on the screen it is typed. The display keeps the input method on,
    /// and beside this rectangle, for as long as there is one.
    std::optional<Rect> textArea;
    /// Whether Escape acts on an embedded web view.
    bool isWebViewEscapeOn = true;

private:
    friend class RunState;

    Input();

    static unsigned Bit(Key key) { return 1u << static_cast<unsigned>(key); }
    void Process();
    bool IsClaimed(const InputEvent& event) const;
    void Deliver(const InputEvent& event);
    void Track(const InputEvent& event);

    std::vector<InputEvent> m_queue;
    std::vector<InputEvent> m_batch;
    std::vector<Delegate<bool()>> m_backKeyClaims;
    Vector2 m_pointerPosition;
    unsigned m_pressedKeys = 0;
    unsigned m_heldKeys = 0;
    bool m_isPointerHeld = false;
    bool m_wasPointerPressed = false;
    bool m_wasPointerReleased = false;
};

} // namespace sorrelwick
