#pragma once

#include "platform/core/Ref.h"

#include <coroutine>
#include <utility>

namespace sorrelwick {

/// When a routine wants to go on. `co_await` one of the four functions below.
struct RoutineWait {
    enum class Kind { NextFrame, EndOfFrame, ScaledTime, RealTime };

    Kind kind = Kind::NextFrame;
    double until = 0;
};

RoutineWait NextFrame();
/// After this frame has been drawn.
RoutineWait EndOfFrame();
RoutineWait WaitSeconds(double seconds);
RoutineWait WaitRealSeconds(double seconds);

/// Work spread over frames, written as a coroutine. Take parameters by value: it outlives its caller.
///
///     Routine Door::Open() {
///         while (!Slide())
///             co_await NextFrame();
///     }
///
/// Nothing runs until it is given to `Component::StartRoutine` or `Routines::Start`. What it throws is logged
/// and ends it.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineWait wait;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(RoutineWait next) {
            wait = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception();
    };

    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (m_handle)
            m_handle.destroy();
    }

private:
    friend class Routines;
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle handle) : m_handle(handle) {}

    Handle m_handle;
};

/// Names a started routine. The default names none.
enum class RoutineId : unsigned long long {};

/// Runs the routines. A routine may stop itself or destroy its host; it then ends at its next wait.
class Routines {
public:
    /// Runs the first step at once. The routine ends when its host is gone.
    static RoutineId Start(const Trackable& host, Routine routine);
    static void Stop(RoutineId id);
    static void StopAll(const Trackable& host);
    static bool IsRunning(RoutineId id);

private:
    friend class Application;
    struct Running;
    struct List;

    static void ResumeDue(bool isEndOfFrame);
    static void Resume(Running& running);
};

} // namespace sorrelwick
