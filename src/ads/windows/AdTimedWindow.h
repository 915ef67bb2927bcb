#pragma once

#include "ui/window/UIAnimatedWindowBase.h"

namespace sorrelwick {

/// Base of the ad windows that run a timer. The timer stops as soon as the window starts to close, whatever
/// closes it, so it never fires during the exit animation.
class AdTimedWindow : public UIAnimatedWindowBase {
public:
    void CloseSelfWinodw() { Close(); }
    void RemoveAllListener() override;

protected:
    enum class Clock { Scaled, Real };

    /// Calls `onTick` `repeat` times, with the number of the call counted from 1.
    void StartTimer(Clock clock, float interval, int repeat, const ActionOf<int>& onTick);

private:
    struct TimerOwner : Trackable {};

    std::unique_ptr<TimerOwner> m_timerOwner;
};

} // namespace sorrelwick
