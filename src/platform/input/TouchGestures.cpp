/*
 * Remembers where and when a touch began and, when it ends, decides between a tap, a swipe and
 * nothing.
 */
#include "platform/input/TouchGestures.h"

#include "platform/input/Input.h"
#include "platform/loop/FrameTime.h"

namespace sorrelwick {

void TouchGestures::Handle(const InputEvent& event) {
    using enum InputEvent::Kind;
    if (event.kind == PointerDown) {
        m_startPosition = event.position;
        m_startTime = FrameTime::UnscaledSinceStart();
        fingerDown.RaiseGuarded({event.position, event.position});
    } else if (m_startPosition && (event.kind == PointerUp || event.kind == PointerCancel)) {
        const Finger finger{event.position, *m_startPosition};
        m_startPosition.reset();
        if (event.kind == PointerCancel || FrameTime::UnscaledSinceStart() - m_startTime > LongestFlick)
            return;
        // Only the straight line from start to end counts. Within 0.3 seconds, 120 units make a
        // swipe and 60 a tap; after 0.6 seconds the touch was neither.
        const bool isSwipe = (finger.position - finger.startPosition).Length() >= ShortestSwipe;
        (isSwipe ? fingerSwipe : fingerTap).RaiseGuarded(finger);
    }
}

} // namespace sorrelwick
