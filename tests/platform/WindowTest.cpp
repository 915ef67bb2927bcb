/*
 * Drives the real window by pushing SDL events, each followed by a step that handles it, and
 * checks what reaches the game. The showcase supplies a button and a text field to aim at. Window
 * pixels turn into logical units by taking off the left bar and multiplying by 4, since 480 pixels
 * show a height of 1920.
 */
#include "CanvasFixture.h"
#include "Showcase.h"
#include "platform/display/WindowDisplay.h"
#include "platform/widgets/Button.h"
#include "support/Player.h"

#include <SDL.h>

#include <csignal>

namespace sorrelwick::test {
namespace {

/// The real window on SDL's dummy driver, too wide for the game, which shows between bars 65 pixels wide.
class Window : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        // The driver must be chosen before the window opens. The override priority makes the hint
        // win over an SDL_VIDEODRIVER set in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        OpenWindowDisplay({"Test", 400, 480, Drawing::Software});
        CreateShowcase();
        Step();
    }

    void Send(SDL_Event event) {
        SDL_PushEvent(&event);
        Step();
    }

    // Press and release are sent in separate steps, so the game sees them in two frames.
    void Click(int x, int y) {
        Send({.button = {.type = SDL_MOUSEBUTTONDOWN,
                         .button = SDL_BUTTON_LEFT,
                         .state = SDL_PRESSED,
                         .x = x,
                         .y = y}});
        Send({.button = {.type = SDL_MOUSEBUTTONUP,
                         .button = SDL_BUTTON_LEFT,
                         .state = SDL_RELEASED,
                         .x = x,
                         .y = y}});
    }
};

TEST_F(Window, TurnsClicksTypingAndPastingIntoInputOnTheLogicalScreen) {
    EXPECT_EQ(Screen::Size(), (Vector2{1080, 1920}));
    int clicks = 0;
    Player::Get<Button>("Button").clicked += [&clicks] { ++clicks; };
    // This is x = (128 - 65) * 4 = 252, just outside the button. Four pixels further is 268, just
    // inside.
    Click(128, 444);
    EXPECT_EQ(clicks, 0);
    Click(132, 444);
    EXPECT_EQ(clicks, 1);

    EXPECT_FALSE(SDL_IsTextInputActive());
    Click(200, 396);
    EXPECT_TRUE(SDL_IsTextInputActive());
    Send({.text = {.type = SDL_TEXTINPUT, .text = "李白"}});
    Screen::SetClipboard("杜甫");
    Send({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = SDLK_v, .mod = KMOD_LCTRL}}});
    // Backspace takes away one whole character, three bytes of UTF-8, from the four typed and
    // pasted.
    Send({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = SDLK_BACKSPACE}}});
    EXPECT_EQ(Player::Read("Field"), "李白杜");
}

TEST_F(Window, PausesWhileMinimisedAndQuitsWhenTerminated) {
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    EXPECT_TRUE(App().IsPaused());
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}});
    EXPECT_FALSE(App().IsPaused());

    // The signal is caught and turned into a request to quit, which the next step sees. Without a
    // handler it would end the test process.
    std::raise(SIGTERM);
    Step();
    EXPECT_TRUE(App().IsQuitting());
}

} // namespace
} // namespace sorrelwick::test
