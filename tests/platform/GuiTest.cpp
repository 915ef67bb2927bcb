/*
 * Checks windows that are drawn anew in each GUI phase, and how they share input with the game
 * behind them. The fixture draws one window and records every event that gets past it, so a test
 * can tell who received a press or a key. Events are fed first, and the frames stepped afterwards
 * let the window handle them. The window's place, text and click count live in the fixture and
 * carry over from frame to frame.
 */
#include "platform/display/OffscreenDisplay.h"
#include "platform/display/Screen.h"
#include "platform/render/Texture.h"
#include "support/GuiPlayer.h"
#include "support/Player.h"
#include "support/RunFixture.h"

#include <gmock/gmock.h>

namespace sorrelwick::test {
namespace {

using Kind = InputEvent::Kind;
using testing::ElementsAre;
using testing::IsEmpty;

/// One window with a button and a field, on a display of half the screen's size.
class ImmediateGui : public RunFixture {
protected:
    // Lies to the right of the window, which starts out covering 100 to 500 across the screen.
    static constexpr Vector2 Outside{900, 100};

    void OnRunStarted() override {
        OffscreenDisplay::Install(540, 960);
        App().On(Phase::Gui) += {this, &ImmediateGui::Draw};
        Input::Current().received +=
            {this, [this](const InputEvent& event) { reachedGame.push_back(event.kind); }};
        Step(3);
    }

    void Draw() {
        if (!isShown)
            return;
        Gui& gui = Gui::Current();
        // The window returns its new rectangle, and it moves or grows only because that is passed
        // in again in the next frame.
        rect = gui.Window({.rect = rect, .title = "工具", .dragArea = {0, 0, 1000, 20}, .scale = 2}, [&] {
            if (gui.Button("<b>按钮</b>", {.height = 40}))
                onClick();
            entries += gui.TextField(text, 5);
        });
    }

    void Feed(std::initializer_list<InputEvent> events) {
        for (const InputEvent& event : events)
            Input::Current().Feed(event);
        // Steps one frame per event, but only after all of them have arrived.
        Step(static_cast<int>(events.size()));
    }

    GuiPlayer gui{*this};
    Player player{*this};
    bool isShown = true;
    Rect rect{50, 100, 200, 10};
    std::string text;
    int clicks = 0, entries = 0;
    Action onClick = [this] { ++clicks; };
    std::vector<Kind> reachedGame;
};

TEST_F(ImmediateGui, WindowGrowsToItsContentAndIsDraggedByItsTitleOnly) {
    EXPECT_EQ(rect, (Rect{50, 100, 200, 96}));
    // The scale of 2 doubles the title's 200 by 20, and y is turned to count from the bottom: 1920
    // - 2 * 100 - 40 = 1680.
    EXPECT_EQ(gui.AreaOf("工具"), (Rect{100, 1680, 400, 40}));

    gui.Drag(gui.AreaOf("按钮").Center(), {0, -400});
    EXPECT_EQ(clicks, 0);
    // The drag is in screen units, so 100 right and 200 down move the window by 50 and 100 of its
    // own.
    gui.Drag(gui.AreaOf("工具").Center(), {100, -200});
    EXPECT_EQ(rect, (Rect{100, 200, 200, 96}));
    EXPECT_THAT(reachedGame, IsEmpty());
}

TEST_F(ImmediateGui, APressBelongsToWhoeverItBeganOn) {
    const Vector2 button = gui.AreaOf("按钮").Center();
    Feed({{Kind::PointerDown, button},
          {Kind::PointerUp, button},
          {Kind::PointerDown, button},
          {Kind::PointerUp, button}});
    EXPECT_EQ(clicks, 2) << "clicks that arrive within one frame all count";
    Feed({{Kind::PointerDown, button}, {Kind::PointerCancel}, {Kind::Wheel, button, {0, 1}}});
    EXPECT_THAT(reachedGame, IsEmpty());

    // This press began outside, so the game gets all of it, and letting go over the button is no
    // click.
    Feed({{Kind::PointerDown, Outside}, {Kind::PointerMove, button}, {Kind::PointerUp, button}});
    EXPECT_THAT(reachedGame, ElementsAre(Kind::PointerDown, Kind::PointerMove, Kind::PointerUp));
    EXPECT_EQ(clicks, 2);
}

TEST_F(ImmediateGui, FieldEditsCharactersAndKeepsTheKeyboardUntilEscape) {
    gui.Type("灯谜答题真好玩");
    EXPECT_EQ(text, "灯谜答题真");
    // The limit of five left 灯谜答题真. The keys remove 题 and then 灯, and leave the caret behind 谜.
    for (const Key key : {Key::Left, Key::Backspace, Key::Home, Key::Delete, Key::Right})
        player.PressKey(key);
    // This Backspace belongs to the composition and must not delete 谜.
    Feed({{.kind = Kind::Composition, .text = "ni"}, {.kind = Kind::KeyDown, .key = Key::Backspace}});
    player.Type("你");
    player.PressKey(Key::Enter);
    EXPECT_EQ(text, "谜你答真");
    EXPECT_EQ(entries, 1);
    EXPECT_TRUE(Input::Current().textArea);

    // The field uses up Escape itself, and later typing goes to the game.
    Feed({{.kind = Kind::KeyDown, .key = Key::Escape}});
    EXPECT_THAT(reachedGame, IsEmpty());
    EXPECT_FALSE(Input::Current().textArea);
    player.Type("x");
    EXPECT_THAT(reachedGame, ElementsAre(Kind::Text));
}

TEST_F(ImmediateGui, SurvivesAnErrorInItsContentAndLeavesNothingOnceItIsNoLongerDrawn) {
    // The error leaves the window's content halfway through, before the field is drawn. Typing
    // below shows that the next frames recover.
    onClick = [] { throw std::runtime_error("boom"); };
    gui.Press("按钮");
    EXPECT_THAT(console.Take(LogType::Exception), ElementsAre("boom"));

    gui.Type("a");
    const Vector2 inTitle = gui.AreaOf("工具").Min() + Vector2{10, 10};
    const auto colorThere = [&] { return Screen::ReadPixels({inTitle.x, inTitle.y, 1, 1})->GetPixel(0, 0); };
    EXPECT_EQ(colorThere(), GuiSkin().title);

    isShown = false;
    // One frame without the window must free both the keyboard and the area it covered.
    Step();
    EXPECT_EQ(colorThere(), Color32{});
    player.Type("b");
    player.TouchDown(inTitle);
    EXPECT_THAT(reachedGame, ElementsAre(Kind::Text, Kind::PointerDown));
}

} // namespace
} // namespace sorrelwick::test
