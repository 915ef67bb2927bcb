/*
 * Starts, resumes and drops coroutines held in one list in `RunState`. `Start` appends an entry
 * and runs it to its first wait; `ResumeDue` resumes those whose wait is over, then erases the
 * ended ones. Stopping only empties an entry's host, so a routine can stop itself while its own
 * frame is still executing.
 */
#include "platform/loop/Routine.h"

#include "platform/core/Console.h"
#include "platform/core/RunState.h"
#include "platform/loop/FrameTime.h"

#include <algorithm>
#include <list>

namespace sorrelwick {

RoutineWait NextFrame() {
    return {RoutineWait::Kind::NextFrame};
}

RoutineWait EndOfFrame() {
    return {RoutineWait::Kind::EndOfFrame};
}

RoutineWait WaitSeconds(double seconds) {
    // The deadline is fixed when this is called, not when the result is awaited.
    return {RoutineWait::Kind::ScaledTime, FrameTime::SinceStart() + seconds};
}

RoutineWait WaitRealSeconds(double seconds) {
    return {RoutineWait::Kind::RealTime, FrameTime::UnscaledSinceStart() + seconds};
}

void Routine::promise_type::unhandled_exception() {
    // Once this returns, the coroutine reaches its final suspend point, so `done()` holds and the
    // next sweep erases it.
    Console::WriteCurrentException();
}

struct Routines::Running {
    RoutineId id;
    Ref<const Trackable> host; ///< Emptied to stop the routine.
    Routine routine;
    std::uint64_t lastFrame = 0;

    bool IsOver() const { return !host || routine.m_handle.done(); }

    bool IsDue(bool isEndOfFrame) const {
        using enum RoutineWait::Kind;
        const RoutineWait& wait = routine.m_handle.promise().wait;
        // End-of-frame waits are due only in the end-of-frame pass, and the other kinds only
        // outside it.
        if (isEndOfFrame || wait.kind == EndOfFrame)
            return isEndOfFrame && wait.kind == EndOfFrame;
        const double now = wait.kind == RealTime ? FrameTime::UnscaledSinceStart() : FrameTime::SinceStart();
        // The frame test keeps a routine from resuming twice in a frame, even after
        // `WaitSeconds(0)`. For `NextFrame`, `until` is 0 and the frame test alone decides.
        return lastFrame < FrameTime::FrameCount() && now >= wait.until;
    }
};

struct Routines::List {
    // A linked list, because a resumed routine may start another: appending must not move the
    // entry that is running.
    std::list<Running> running;
    unsigned long long lastId = 0;

    static std::list<Running>& All() { return RunState::Get<List>().running; }
};

RoutineId Routines::Start(const Trackable& host, Routine routine) {
    // Incrementing first makes the first id 1, which leaves 0 for the default that names none.
    const RoutineId id{++RunState::Get<List>().lastId};
    Resume(List::All().emplace_back(Running{id, host, std::move(routine)}));
    return id;
}

void Routines::Stop(RoutineId id) {
    for (Running& running : List::All())
        if (running.id == id)
            running.host = nullptr;
}

void Routines::StopAll(const Trackable& host) {
    for (Running& running : List::All())
        if (running.host == &host)
            running.host = nullptr;
}

bool Routines::IsRunning(RoutineId id) {
    return std::ranges::any_of(List::All(), [id](const Running& r) { return r.id == id && !r.IsOver(); });
}

void Routines::ResumeDue(bool isEndOfFrame) {
    std::list<Running>& all = List::All();
    for (Running& running : all)
        if (!running.IsOver() && running.IsDue(isEndOfFrame))
            Resume(running);
    // Entries are erased only after the walk, so no routine's frame is destroyed while the loop is
    // resuming it.
    all.remove_if([](const Running& running) { return running.IsOver(); });
}

void Routines::Resume(Running& running) {
    running.lastFrame = FrameTime::FrameCount();
    running.routine.m_handle.resume();
}

} // namespace sorrelwick
