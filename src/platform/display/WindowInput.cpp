/*
 * Translates SDL's mouse, keyboard and text events into `InputEvent`s and feeds them to the
 * current `Input` at once. Pointer positions pass through the window mapping on the way, keys are
 * looked up in a table, and text is handed on as SDL delivers it.
 */
#include "platform/display/WindowInput.h"

#include "platform/display/Screen.h"
#include "platform/input/Input.h"

#include <SDL.h>

namespace sorrelwick {
namespace {

using Kind = InputEvent::Kind;

// A key that is missing here yields no key event; what it types arrives as text instead.
constexpr std::pair<SDL_Keycode, Key> Keys[] = {{SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape},
                                                {SDLK_RETURN, Key::Enter},  {SDLK_KP_ENTER, Key::Enter},
                                                {SDLK_TAB, Key::Tab},       {SDLK_BACKSPACE, Key::Backspace},
                                                {SDLK_DELETE, Key::Delete}, {SDLK_LEFT, Key::Left},
                                                {SDLK_RIGHT, Key::Right},   {SDLK_UP, Key::Up},
                                                {SDLK_DOWN, Key::Down},     {SDLK_HOME, Key::Home},
                                                {SDLK_END, Key::End},       {SDLK_BACKQUOTE, Key::BackQuote}};

void FeedKey(const SDL_KeyboardEvent& event) {
    const Kind kind = event.state == SDL_RELEASED ? Kind::KeyUp
                      : event.repeat              ? Kind::KeyRepeat
                                                  : Kind::KeyDown;
    // Restricted to the first press, so holding Ctrl+V pastes once. V is not in the table, so the
    // loop below adds nothing to it.
    if (kind == Kind::KeyDown && event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL))
        Input::Current().Feed({.kind = Kind::Text, .text = Screen::Clipboard()});
    for (const auto& [code, key] : Keys)
        if (code == event.keysym.sym)
            Input::Current().Feed({.kind = kind, .key = key});
}

} // namespace

void FeedWindowInput(const SDL_Event& event, const WindowMapping& mapping) {
    Input& input = Input::Current();
    // Aims at the middle of the window unit that SDL names by whole numbers. With the origin at
    // (0, 600) and a scale of 2, (10, 20) becomes (10.5, 20.5) and then (5.25, 289.75).
    const auto at = [&](int x, int y) { return mapping.ToScreen({x + 0.5f, y + 0.5f}); };
    switch (event.type) {
        case SDL_MOUSEMOTION: return input.Feed({Kind::PointerMove, at(event.motion.x, event.motion.y)});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                input.Feed({event.button.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp,
                            at(event.button.x, event.button.y)});
            return;
        case SDL_MOUSEWHEEL:
            return input.Feed({Kind::Wheel,
                               at(event.wheel.mouseX, event.wheel.mouseY),
                               {event.wheel.preciseX, event.wheel.preciseY}});
        case SDL_KEYDOWN:
        case SDL_KEYUP: return FeedKey(event.key);
        case SDL_TEXTINPUT: return input.Feed({.kind = Kind::Text, .text = event.text.text});
        case SDL_TEXTEDITING: return input.Feed({.kind = Kind::Composition, .text = event.edit.text});
    }
}

} // namespace sorrelwick
