#pragma once

#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"

#include <string>
#include <string_view>

namespace sorrelwick::test {

class RunFixture;

/// Plays through the real input path, and runs the frames that each action takes. What a person could not do
/// throws, which fails the test and says why.
///
/// A path is names joined by "/", each at any depth below the one before: "ShopWindow/Btn_Close". Of several
/// matches the first active one counts.
class Player {
public:
    explicit Player(RunFixture& run) : m_run(run) {}

    /// Presses the centre of a control, which must be active, on screen and not covered.
    void Tap(std::string_view path) { TapAt(Reach(Get(path))); }
    void Tap(const SceneObject& object) { TapAt(Reach(object)); }
    void TapAt(Vector2 screenPoint);
    void LongPress(std::string_view path, double seconds);
    /// Moves from the centre of an object by `distance` screen units, and lets go at that speed.
    void Drag(std::string_view path, Vector2 distance, double seconds = 0.3);
    /// Turns the wheel over an object; negative notches scroll down the page.
    void Scroll(std::string_view path, float notches);

    /// The steps of a touch, one frame each.
    void TouchDown(Vector2 screenPoint) { Do({InputEvent::Kind::PointerDown, screenPoint}); }
    void TouchMove(Vector2 screenPoint) { Do({InputEvent::Kind::PointerMove, screenPoint}); }
    void TouchUp() { Do({InputEvent::Kind::PointerUp, Input::Current().PointerPosition()}); }

    /// Types into whatever has the keyboard.
    void Type(std::string_view text);
    /// Taps an input field, deletes what it holds and types.
    void Fill(std::string_view path, std::string_view text);
    void PressKey(Key key);
    void PressBack() { PressKey(Key::Escape); }

    /// Whether the object exists and is active.
    static bool Sees(std::string_view path);
    static bool CanTap(std::string_view path);
    /// The raw text of an active input field or label, or of the first label below the object.
    static std::string Read(std::string_view path);
    /// Every active label on and below the object, one to a line.
    static std::string ReadAll(std::string_view path);

    void Wait(double seconds);
    /// `what` names the condition when it fails to come true in time.
    void WaitUntil(std::string_view what, const Delegate<bool()>& condition, double seconds = 10);
    void WaitFor(std::string_view path, double seconds = 10);
    void WaitUntilGone(std::string_view path, double seconds = 10);
    /// Waits until a control can be tapped, and taps it.
    void TapWhenReady(std::string_view path, double seconds = 10);

    /// Writes build/gallery/<name>.png.
    static void Screenshot(std::string_view name);

    /// An inactive match counts when there is no active one; `Find` gives null where `Get` throws.
    static SceneObject* Find(std::string_view path);
    static SceneObject& Get(std::string_view path);
    template <class T>
    static T& Get(std::string_view path) {
        return Get(path).RequireComponent<T>();
    }
    static Vector2 CenterOf(const SceneObject& object);

private:
    /// The point at which a finger reaches the object.
    static Vector2 Reach(const SceneObject& object);
    void Do(InputEvent event);

    RunFixture& m_run;
};

} // namespace sorrelwick::test
