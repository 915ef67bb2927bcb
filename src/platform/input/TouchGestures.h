#pragma once

#include "platform/core/RunState.h"
#include "platform/core/Signal.h"
#include "platform/math/Vector.h"

#include <optional>

namespace sorrelwick {

struct InputEvent;

/// A touch, in screen units.
struct Finger {
    Vector2 position;
    Vector2 startPosition;
};

/// What fingers do anywhere on the screen, over controls too and whether or not the event system is on.
class TouchGestures {
public:
    /// A touch that ends within this many real seconds is a swipe if it went this far, and else a tap.
    static constexpr double LongestFlick = 0.5;
    static constexpr float ShortestSwipe = 100;

    static TouchGestures& Current() { return RunState::Get<TouchGestures>(); }

    Signal<const Finger&> fingerDown;
    Signal<const Finger&> fingerTap;
    Signal<const Finger&> fingerSwipe;

private:
    friend class Input;

    void Handle(const InputEvent& event);

    std::optional<Vector2> m_startPosition;
    double m_startTime = 0;
};

} // namespace sorrelwick
