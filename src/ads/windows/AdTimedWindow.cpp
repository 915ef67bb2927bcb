/*
 * Ties the timer of a window to an owner object, so that dropping the owner stops the timer.
 */
#include "ads/windows/AdTimedWindow.h"

#include "app/AppBoot.h"
#include "kernel/timer/ITimerManager.h"

namespace sorrelwick {

void AdTimedWindow::RemoveAllListener() {
    m_timerOwner.reset();
    UIAnimatedWindowBase::RemoveAllListener();
}

void AdTimedWindow::StartTimer(Clock clock, float interval, int repeat, const ActionOf<int>& onTick) {
    // This also drops the owner of an earlier timer, so a window has one timer at a time.
    m_timerOwner = std::make_unique<TimerOwner>();
    const TimerCallback callback{m_timerOwner.get(), [onTick](int tick) { onTick(tick); }};
    if (clock == Clock::Real)
        AppBoot::Timer().Post2Real(callback, interval, repeat);
    else
        AppBoot::Timer().Post2Scale(callback, interval, repeat);
}

} // namespace sorrelwick
