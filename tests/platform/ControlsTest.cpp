/*
 * Drives sliders, toggles, text fields and views the way a player would, and checks what they then
 * show, report and store. Each test builds a small scene from JSON, acts on it through the player
 * or the control's own methods, and compares labels, sizes and signal calls. The steps of a test
 * build on the state left by the ones before, so their order matters.
 */
#include "platform/ControlsFixture.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/loop/FrameTime.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/UIView.h"

#include <gmock/gmock.h>

#include <cmath>

namespace sorrelwick::test {
namespace {

class ControlsTest : public ControlsFixture {
protected:
    // The keys are spliced in after a comma, so they are given as JSON members without braces. The
    // label stretches over the 400 units of the field.
    InputField& ShowField(const std::string& keys) {
        Show(R"("Field": {"size": [400, 100], "Image": {},
                          "InputField": {"label": "Label", "placeholder": "Hint", )" +
             keys + R"(}, "children": {
                    "Hint": {}, "Label": {"stretch": true, "Text": {"size": 40}}}})");
        return player.Get<InputField>("Field");
    }

    // Feeds the unfinished text of an input method, which the label shows but GetText leaves out.
    void Compose(std::string text) {
        Input::Current().Feed({.kind = InputEvent::Kind::Composition, .text = std::move(text)});
        Step();
    }
};

TEST_F(ControlsTest, ASliderReportsChangesByPlayerCodeAndTween) {
    Show(R"("Bar": {"size": [400, 40], "Image": {}, "Slider": {"fill": "Fill", "handle": "Knob", "max": 10},
                    "children": {"Fill": {"stretch": true}, "Knob": {"size": 60}}})");
    auto& slider = player.Get<Slider>("Bar");
    std::vector<float> values;
    slider.valueChanged += {this, [&](float value) { values.push_back(value); }};

    // The press at the centre gives 200 / 400 * 10 = 5, and 100 units further right gives 7.5. The
    // fill is then 300 wide and the knob stands at 540 + 100 = 640.
    player.Drag("Bar", {100, 0}, FrameSeconds);
    EXPECT_EQ(player.Get("Fill").Transform().Size().x, 300);
    EXPECT_EQ(player.CenterOf(player.Get("Knob")).x, 640);
    // 99 is clamped to 10 and reported, the second 10 changes nothing and stays silent, and NAN
    // becomes 0.
    slider.SetValue(99);
    slider.SetValue(10);
    slider.SetValue(NAN);
    Tweens::SliderValue(slider, 4, 0);
    Step();
    EXPECT_THAT(values, ::testing::ElementsAre(5, 7.5, 10, 0, 4));
}

TEST_F(ControlsTest, AToggleTurnsOverUnlessItIsSwitchedOff) {
    Show(
        R"("Box": {"size": 90, "Image": {}, "CanvasGroup": {}, "Toggle": {"on": "Tick"}, "children": {"Tick": {}}})");
    EXPECT_FALSE(player.Sees("Tick"));
    player.Tap("Box");
    EXPECT_TRUE(player.Sees("Tick"));
    player.Get<CanvasGroup>("Box").SetInteractable(false);
    player.Tap("Box");
    EXPECT_TRUE(player.Get<Toggle>("Box").IsOn());

    player.Get<Toggle>("Box").SetInteractable(false);
    EXPECT_LT(player.Get<Graphic>("Box").Tint().r, 1);
    player.Get<Toggle>("Box").SetInteractable(true);
    EXPECT_EQ(player.Get<Graphic>("Box").Tint(), Color::White());
}

TEST_F(ControlsTest, AFieldEditsWholeCharactersAndLeavesKeysToTheInputMethod) {
    InputField& field = ShowField(R"("limit": 4)");
    // No field is selected yet, so this text goes nowhere and the hint stays.
    player.Type("没人听");
    EXPECT_TRUE(player.Sees("Hint"));
    player.Fill("Field", "张三\n丰");
    EXPECT_TRUE(Input::Current().textArea);
    // The line break was dropped, leaving 张三丰. The caret moves in front of 丰, and Backspace
    // removes 三 with all its bytes.
    player.PressKey(Key::Left);
    player.PressKey(Key::Backspace);

    Compose("wu");
    // During a composition this key belongs to the input method, so 张 must survive it.
    player.PressKey(Key::Backspace);
    EXPECT_EQ(player.Read("Label"), "张wu丰");
    EXPECT_EQ(field.GetText(), "张丰");
    // Two of the four places are taken, so 无忌 fits and 哥 is dropped.
    player.Type("无忌哥");
    EXPECT_EQ(player.Read("Label"), "张无忌丰");
    EXPECT_FALSE(player.Sees("Hint"));

    Note(field.editEnded, "ended");
    player.TapAt({10, 10});
    field.Select();
    // Switching off a selected field must end the edit just as a tap elsewhere does.
    field.Object().SetActive(false);
    EXPECT_EQ(ReadDiary(), "ended ended ");
    EXPECT_FALSE(Input::Current().textArea);
}

TEST_F(ControlsTest, AFieldFiltersAPasteAndScrollsToItsCaret) {
    InputField& field = ShowField(R"("content": "digits")");
    player.Fill("Field", "+86 138-0013-8000 转 1234567890");
    EXPECT_EQ(field.GetText(), "86138001380001234567890");
    EXPECT_THAT(player.Read("Label"), ::testing::EndsWith("567890"));
    EXPECT_LE(player.Get<Text>("Label").PreferredSize().x, 401);
    player.PressKey(Key::Home);
    EXPECT_THAT(player.Read("Label"), ::testing::StartsWith("86138"));

    // This handler changes the text while the field is still reporting a change, and the label
    // must end up showing the inner one.
    field.valueChanged += {this, [&](const std::string&) { field.SetText(""); }};
    player.Type("4");
    EXPECT_EQ(player.Read("Label"), "");
}

TEST_F(ControlsTest, AViewReportsExactlyOneAndZeroAndRestoresItsPose) {
    Show(R"("Panel": {"pos": [0, 50], "scale": 2, "UIView": {"offset": [0, -300]}})");
    auto& view = player.Get<UIView>("Panel");
    float reported = -1;
    int hides = 0;
    view.visibilityChanged += {this, [&](float visibility) { reported = visibility; }};
    view.onHidden = {this, [&] { ++hides; }};
    // With game time stopped, the animations below finish only if they run on unscaled time.
    FrameTime::SetScale(0);

    view.InstantHide();
    EXPECT_FALSE(player.Sees("Panel"));
    view.Show();
    EXPECT_EQ(player.Get<CanvasGroup>("Panel").Alpha(), 0);
    Wait(0.3);
    EXPECT_EQ(reported, 1);

    view.Hide();
    Step(2);
    // Showing again in the middle of a hide cancels it, so onHidden must not be called.
    view.Show();
    Wait(0.3);
    EXPECT_TRUE(player.Sees("Panel"));
    EXPECT_EQ(hides, 0);

    view.Hide();
    Wait(0.23);
    EXPECT_FALSE(player.Sees("Panel"));
    EXPECT_EQ(hides, 1);
    // The hide must leave no trace of its movement in the scale or position.
    EXPECT_EQ(view.Transform().LocalScale(), Vector3::All(2));
    EXPECT_EQ(view.Transform().AnchoredPosition(), (Vector2{0, 50}));

    view.Hide();
    reported = 1;
    Step();
    EXPECT_EQ(reported, 0) << "whoever waits for a hidden view to hide must not hang";
}

} // namespace
} // namespace sorrelwick::test
