#pragma once

#include "kernel/module/FrameworkBoot.h"
#include "kernel/util/LenientAction.h"
#include "platform/loop/DateTime.h"

namespace sorrelwick {

/// Takes the number of the call, counted from 1, or nothing.
using TimerCallback = LenientAction<int>;

/// Delayed and repeating calls on the main thread, reached as `FrameworkBoot::Timer()`.
///
///     m_hintTimer = timer.Post2Scale({this, &Board::ShowHint}, 2.5f);
///
/// A timer fires in the first update that is strictly past its time, repeats from the moment it fired, and
/// ends with its callback's owner. Ids start at 1 and are never given out again.
class ITimerManager {
public:
    /// As a `repeat`, which is otherwise the number of calls; 0 counts as 1.
    static constexpr int Forever = -1;

    virtual ~ITimerManager() = default;

    /// Drops every timer.
    virtual void Init() = 0;

    /// On the clock that follows the time scale.
    virtual int Post2Scale(TimerCallback callback, float delay, int repeat = 1) = 0;
    virtual int Post2Real(TimerCallback callback, float delay, int repeat = 1) = 0;
    /// After the whole seconds that are left until that local time.
    virtual int Post2Real(TimerCallback callback, const DateTime& toTime) = 0;

    /// False when no timer holds the id.
    virtual bool Cancel(int id) = 0;
};

} // namespace sorrelwick
