/*
 * Drives the frame loop. `Run` repeats `Step`, which reads the clock and runs the phases in a
 * fixed order, and each phase goes to its signal, then the scene, then any posted actions or
 * routines due in it. Other threads reach the main thread through a mutex-guarded mailbox, which
 * is open only while an application exists.
 */
#include "platform/loop/Application.h"

#include "platform/loop/Clock.h"
#include "platform/loop/FrameTime.h"
#include "platform/scene/SceneGraph.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <stdexcept>

namespace sorrelwick {
namespace {

/// Actions on their way to the main thread, in the order they fall due.
class Mailbox {
public:
    // The delay counts from the time of the latest frame: with `m_now` at 10, a delay of 0.5 falls
    // due at 10.5. Negative delays count as 0, equal times keep their posting order, and a closed
    // mailbox drops the action.
    void Add(double delay, Action action) {
        const std::lock_guard lock(m_mutex);
        if (m_isOpen)
            m_waiting.emplace(m_now + std::max(0.0, delay), std::move(action));
    }

    /// What these actions post waits for a later frame.
    std::vector<Action> TakeDue() {
        const std::lock_guard lock(m_mutex);
        std::vector<Action> due;
        while (!m_waiting.empty() && m_waiting.begin()->first <= m_now)
            due.push_back(std::move(m_waiting.extract(m_waiting.begin()).mapped()));
        return due;
    }

    void SetNow(double now) {
        const std::lock_guard lock(m_mutex);
        m_now = now;
    }

    void SetOpen(bool isOpen) {
        // Declared before the lock, so the dropped actions are destroyed after it is released, and
        // a destructor that posts cannot deadlock.
        std::multimap<double, Action> dropped;
        const std::lock_guard lock(m_mutex);
        m_waiting.swap(dropped);
        m_isOpen = isOpen;
        m_now = 0;
    }

private:
    std::mutex m_mutex;
    std::multimap<double, Action> m_waiting;
    double m_now = 0;
    bool m_isOpen = false;
};

/// Outlives every run, because other threads may post at any time.
Mailbox& TheMailbox() {
    static auto& mailbox = *new Mailbox;
    return mailbox;
}

Application* s_current = nullptr;

} // namespace

Application::Application(std::unique_ptr<IClock> clock) : m_lastFrameStart(clock->MonotonicSeconds()) {
    // Thrown before anything shared is changed, so the running application is unaffected.
    if (s_current)
        throw std::logic_error("An application is already running.");
    s_current = this;
    RunState::Install<IClock>(std::move(clock));
    SceneGraph::Current(); // Made early, so that it goes late.
    TheMailbox().SetOpen(true);
}

Application::~Application() {
    // Objects get their notices while the run's state still exists, then posting is closed, and
    // only then is the state cleared. `s_current` goes last, so `Current` still works for whatever
    // is destroyed on the way.
    ShutDown();
    TheMailbox().SetOpen(false);
    RunState::Clear();
    s_current = nullptr;
}

Application& Application::Current() {
    if (!s_current)
        throw std::logic_error("No application is running.");
    return *s_current;
}

bool Application::Exists() {
    return s_current != nullptr;
}

void Application::Run() {
    IClock& clock = RunState::Get<IClock>();
    for (Step(); !m_isQuitting; Step()) {
        // At a target of 50 a frame has 0.02 seconds; if it took 0.015, the loop sleeps for 0.005.
        // A late frame, or a target of 0 or less, does not wait.
        const double nextFrameStart = m_lastFrameStart + (targetFrameRate > 0 ? 1.0 / targetFrameRate : 0);
        clock.Sleep(std::max(0.0, nextFrameStart - clock.MonotonicSeconds()));
    }
}

void Application::Step() {
    if (m_isQuitting)
        return;

    const double frameStart = RunState::Get<IClock>().MonotonicSeconds();
    // The start moves on even in frames skipped for lack of focus, so that time is not made up for
    // in one leap later.
    const double elapsed = frameStart - std::exchange(m_lastFrameStart, frameStart);
    if (m_isFocused || runInBackground) {
        const int fixedSteps = FrameTime::Latch(elapsed);
        // Set before the phases run, so that `Completions` takes what is due by this frame's time.
        TheMailbox().SetNow(FrameTime::UnscaledSinceStart());
        for (const Phase phase : {Phase::Events, Phase::Input, Phase::Completions})
            RunPhase(phase);
        for (int step = 0; step < fixedSteps; ++step)
            RunPhase(Phase::FixedUpdate);
        for (const Phase phase : {Phase::Update, Phase::Animation, Phase::LateUpdate, Phase::Gui,
                                  Phase::Render, Phase::EndOfFrame})
            RunPhase(phase);
    } else {
        RunPhase(Phase::Events);
    }

    // A request to quit waits until here, so the frame in which it was made runs to its end.
    if (m_isQuitRequested)
        ShutDown();
    else
        SceneGraph::Current().Sweep();
}

void Application::RunPhase(Phase phase) {
    On(phase).RaiseGuarded();
    SceneGraph::Current().RunPhase(phase);
    if (phase == Phase::Completions)
        for (const Action& action : TheMailbox().TakeDue())
            Guarded(action);
    // Routines are resumed at two points in a frame, and the flag tells `ResumeDue` which one this
    // is.
    if (phase == Phase::Update || phase == Phase::EndOfFrame)
        Routines::ResumeDue(phase == Phase::EndOfFrame);
}

void Application::Post(Action action) {
    PostDelayed(0, std::move(action));
}

void Application::PostDelayed(double seconds, Action action) {
    TheMailbox().Add(seconds, std::move(action));
}

void Application::SetPaused(bool isPaused) {
    if (std::exchange(m_isPaused, isPaused) == isPaused)
        return;
    SceneGraph::Current().NotifyPause(isPaused);
    pauseChanged.RaiseGuarded(isPaused);
}

void Application::SetFocused(bool isFocused) {
    if (std::exchange(m_isFocused, isFocused) == isFocused)
        return;
    SceneGraph::Current().NotifyFocus(isFocused);
    focusChanged.RaiseGuarded(isFocused);
}

void Application::ShutDown() {
    // Set before the notices, so a listener that leads back here, or the destructor after a normal
    // quit, does not repeat them.
    if (std::exchange(m_isQuitting, true))
        return;
    // The notice comes before the sweep: an object destroyed in this last frame must still get to save.
    SceneGraph::Current().NotifyQuit();
    quitting.RaiseGuarded();
    SceneGraph::Current().DestroyEverything();
}

} // namespace sorrelwick
