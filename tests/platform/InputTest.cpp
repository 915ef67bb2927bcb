/*
 * Drives taps, drags, key events and cancellations through a small screen of nested controls and
 * checks who hears them. The fixture writes one word per event into a diary, so a test compares
 * both which handlers ran and in what order. Reading the diary after each gesture keeps the next
 * expectation free of earlier words. The later tests turn to the simulated player itself, which
 * must refuse a tap that a real finger could not make.
 */
#include "platform/ControlsFixture.h"
#include "platform/input/EventSystem.h"
#include "platform/input/EventTrigger.h"
#include "platform/input/TouchGestures.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Button.h"

#include <gmock/gmock.h>

namespace sorrelwick::test {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

class InputTest : public ControlsFixture {
protected:
    // The press lands on Face, since Ok has no Image of its own, and has to climb to the button,
    // with Pad as the next handler above it. The entries of `words` must stand in the order of
    // EventTriggerType, one for each value below Count, because the loop indexes them by the
    // enum's number.
    void SetUp() override {
        ControlsFixture::SetUp();
        Show(R"("Pad": {"size": 800, "Image": {}, "EventTrigger": {}, "children": {
                    "Picture": {"size": 100, "pos": [0, 300], "Image": {}},
                    "Ok": {"size": 200, "Button": {}, "children": {"Face": {"stretch": true, "Image": {}}}}}})");
        auto& pad = player.Get<EventTrigger>("Pad");
        const char* words[] = {"down", "up", "click", "begin", "drag", "end"};
        for (int type = 0; type < static_cast<int>(EventTriggerType::Count); ++type)
            Note(pad.On(EventTriggerType(type)), words[type]);
        ok = player.Get<Button>("Ok");
        Note(ok->clicked, "ok");
    }

    static constexpr Vector2 Center{540, 960};
    Ref<Button> ok;
};

TEST_F(InputTest, PressesBubbleToTheNearestEnabledHandler) {
    player.Tap("Ok");
    EXPECT_EQ(ReadDiary(), "ok ");
    player.Tap("Picture");
    EXPECT_EQ(ReadDiary(), "down up click ");
    // A button that is not interactable still takes the press and keeps it from Pad, whereas a
    // disabled component is passed over and Pad hears the tap.
    ok->SetInteractable(false);
    player.Tap("Ok");
    EXPECT_EQ(ReadDiary(), "");
    ok->SetEnabled(false);
    player.Tap("Ok");
    EXPECT_EQ(ReadDiary(), "down up click ");
}

TEST_F(InputTest, ADragPastTheThresholdTakesThePlaceOfTheClick) {
    Vector2 moved;
    player.Get<EventTrigger>("Pad").On(EventTriggerType::Drag) +=
        {this, [&](const PointerEvent& pointer) { moved += pointer.delta; }};
    // A move of 10 is still a click. At 60 over two frames, each step of 30 starts or continues a
    // drag: the button has taken the press, so Pad hears no "down" or "up", but the drag goes on
    // to Pad. The deltas add up to the full 60, so the distance spent on crossing the threshold is
    // not lost.
    player.Drag("Ok", {10, 0});
    EXPECT_EQ(ReadDiary(), "ok ");
    player.Drag("Ok", {60, 0}, 2 * FrameSeconds);
    EXPECT_EQ(ReadDiary(), "begin drag drag end ");
    EXPECT_EQ(moved, (Vector2{60, 0}));
    // Here Pad took the press itself, so it hears "up" as well, before "end", and no "click".
    player.Drag("Picture", {30, 0}, FrameSeconds);
    EXPECT_EQ(ReadDiary(), "down begin drag up end ");
}

TEST_F(InputTest, AnInterruptedPressDoesNotClick) {
    // Removes just the trigger component; the object and its button stay. With the trigger in
    // place, the move in the first case would become a drag and write to the diary.
    player.Get<EventTrigger>("Pad").DestroyImmediate();
    const Action interruptions[] = {
        [&] {
            // Ok reaches 100 from the centre at 960, so a finger at 1200 has left it.
            player.TouchMove({540, 1200});
        },
        [&] { Input::Current().Feed({InputEvent::Kind::PointerCancel}); },
        [&] { ok->Object().SetActive(false); },
        [&] { EventSystem::Current().SetEnabled(false); },
        [&] { Input::Current().overlay = [](const InputEvent&) { return true; }; },
    };
    // The overlay case must stay last: the loop restores the button and the event system after
    // each pass, but leaves the overlay in place, where it would answer true to the next press
    // too.
    for (const Action& interrupt : interruptions) {
        player.TouchDown(Center);
        EXPECT_LT(ok->Transform().LocalScale().x, 1);
        interrupt();
        player.TouchUp();
        EXPECT_EQ(ReadDiary(), "");
        // The button must return from its pressed scale even when it was deactivated while held
        // and never saw the release.
        EXPECT_EQ(ok->Transform().LocalScale().x, 1);
        EXPECT_FALSE(Input::Current().IsPointerHeld());
        ok->Object().SetActive(true);
        EventSystem::Current().SetEnabled(true);
    }
}

TEST_F(InputTest, AClickMayThrowAndDestroyItsOwnObject) {
    ok->clicked += [] { throw std::runtime_error("broken"); };
    ok->clicked += {this, [this] { player.Get("Pad").DestroyImmediate(); }};
    // This handler comes after one that throws and one that destroys the button, and must still
    // run.
    Note(ok->clicked, "after");
    player.Tap("Ok");
    // The second tap goes by coordinates because there is no Ok left to look up. It must reach
    // nothing, so the diary and the exception count show a single click.
    player.TapAt(Center);
    EXPECT_EQ(ReadDiary(), "ok after ");
    EXPECT_EQ(console.Take(LogType::Exception).size(), 1u);
}

TEST_F(InputTest, AKeyOrTouchCountsAsPressedForOneFrame) {
    using enum InputEvent::Kind;
    Input& input = Input::Current();
    // Press and release arrive before the same frame. The press must be reported although the key
    // and the finger are already up again by the time the frame runs.
    for (const auto kind : {KeyDown, KeyUp, PointerDown, PointerUp})
        input.Feed({kind});
    Step();
    EXPECT_TRUE(input.WasEscapePressed() && input.WasPointerPressed());
    input.Feed({KeyRepeat});
    Step();
    EXPECT_FALSE(input.WasEscapePressed() || input.WasPointerPressed());
}

TEST_F(InputTest, GesturesAreHeardOverControlsAndWithTheEventSystemOff) {
    auto& gestures = TouchGestures::Current();
    Note(gestures.fingerDown, "finger");
    Note(gestures.fingerTap, "tap");
    Note(gestures.fingerSwipe, "swipe");
    player.Tap("Ok");
    EXPECT_EQ(ReadDiary(), "finger tap ok ");
    EventSystem::Current().SetEnabled(false);
    // With the event system off, a swipe and a long press still report the finger going down, but
    // neither counts as a tap.
    player.Drag("Ok", {0, 300});
    player.LongPress("Ok", 1);
    EXPECT_EQ(ReadDiary(), "finger swipe finger ");
}

TEST_F(InputTest, ThePlayerCannotTapWhatAFingerCannotReach) {
    const auto failsWith = [](const char* reason) {
        return ThrowsMessage<std::runtime_error>(HasSubstr(reason));
    };
    const auto tap = [&] { player.Tap("Screen/Ok"); };
    Show(R"("Veil": {"stretch": true, "Image": {}})");
    EXPECT_THAT(tap, failsWith("is covered by Screen/Veil"));
    // The veil stays in place, so each later message also shows which check comes first. The
    // centre moves to 540 + 600 = 1140, past the right edge at 1080, although the button's left
    // edge at 1040 is still on screen.
    ok->Transform().SetAnchoredPosition({600, 0});
    EXPECT_THAT(tap, failsWith("is off screen"));
    ok->Object().SetActive(false);
    EXPECT_THAT(tap, failsWith("is hidden"));
    ok->Object().DestroyImmediate();
    EXPECT_THAT(tap, failsWith("There is no"));
}

TEST_F(InputTest, ThePlayerWaitsForAControlToArrive) {
    // Starts far off screen and slides in within a second, so an immediate tap would fail.
    ok->Transform().SetAnchoredPosition({2000, 0});
    Tweens::AnchoredX(ok->Transform(), 0, 1);
    player.TapWhenReady("Ok");
    EXPECT_EQ(ReadDiary(), "ok ");
    ok->SetInteractable(false);
    // A control that never becomes ready ends the wait with an exception instead of hanging the
    // test.
    EXPECT_THROW(player.TapWhenReady("Ok", 1), std::runtime_error);
}

} // namespace
} // namespace sorrelwick::test
