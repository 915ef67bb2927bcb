#pragma once

#include "platform/core/Signal.h"

#include <array>
#include <memory>

namespace sorrelwick {

class IClock;

/// The steps of a frame, in order.
enum class Phase {
    Events,      ///< the display hands over what the player and the desktop did
    Input,       ///< presses, drags and keys reach their controls
    Completions, ///< finished requests, posted actions and elapsed delays call back
    FixedUpdate, ///< zero or more times
    Update,      ///< components update, then routines resume
    Animation,   ///< tweens advance
    LateUpdate,
    Gui,
    Render,
    EndOfFrame, ///< routines that waited for the picture resume, then destroyed objects go
    Count
};

/// One run of the program: the frame loop and the life-cycle notices. Only one exists at a time. Its end
/// announces the quit, destroys the scene and clears `RunState`, in that order.
///
/// The loop knows no system by name: each joins its phase when it is first used.
class Application final : public Trackable {
public:
    explicit Application(std::unique_ptr<IClock> clock);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    static Application& Current();
    static bool Exists();

    /// Steps at the target frame rate until the application has quit.
    void Run();
    /// Runs one frame. Does nothing once the application has quit.
    void Step();

    /// The handlers of a phase. Each runs inside the error boundary, before the phase's components.
    Signal<>& On(Phase phase) { return m_phases[static_cast<std::size_t>(phase)]; }

    /// Runs an action on the main thread in the next `Completions` phase. Any thread may call this; after the
    /// run has ended it does nothing.
    static void Post(Action action);
    /// Like `Post`, once that much real time has passed.
    static void PostDelayed(double seconds, Action action);

    /// Quits at the end of the frame: components hear `OnApplicationQuit`, and only then is anything
    /// destroyed.
    void Quit() { m_isQuitRequested = true; }
    /// True from the quit notice on.
    bool IsQuitting() const { return m_isQuitting; }

    /// Called by the display. A change reaches the components first, then the signals below.
    void SetPaused(bool isPaused);
    void SetFocused(bool isFocused);
    bool IsPaused() const { return m_isPaused; }
    bool IsFocused() const { return m_isFocused; }

    Signal<bool> pauseChanged;
    Signal<bool> focusChanged;
    Signal<> quitting;
    Signal<> lowMemory;

    int targetFrameRate = 60;
    /// When false, the game stands still while it lacks the focus.
    bool runInBackground = true;
    /// Whether the display should keep the screen from dimming.
    bool neverSleep = false;

private:
    void RunPhase(Phase phase);
    void ShutDown();

    std::array<Signal<>, static_cast<std::size_t>(Phase::Count)> m_phases;
    double m_lastFrameStart;
    bool m_isPaused = false;
    bool m_isFocused = true;
    bool m_isQuitRequested = false;
    bool m_isQuitting = false;
};

} // namespace sorrelwick
