/*
 * Lets the user change the size and scale of the debugger's window. The debugger holds the values:
 * each draw reads them, passes them through Stepper, which applies the buttons and the limits, and
 * writes them back.
 */
#include "debug/info/WindowSize.h"

#include "debug/overlay/Debugger.h"
#include "kernel/text/Format.h"
#include "platform/display/Screen.h"
#include "platform/gui/Gui.h"

#include <algorithm>

namespace sorrelwick::debugger {
namespace {

constexpr float SmallestSide = 100;
constexpr float ScreenMargin = 20;

/// Takes three cells. The lower limit wins over the upper.
float Stepper(std::string_view title, float value, float step, float lowest, float highest) {
    Gui& gui = Gui::Current();
    gui.Label(title);
    if (gui.RepeatButton("-"))
        value -= step;
    if (gui.RepeatButton("+"))
        value += step;
    // With a highest value of 90 and a lowest of 100, the result is 100.
    return std::max(lowest, std::min(value, highest));
}

} // namespace

void WindowSize::OnWindowDraw() {
    Gui& gui = Gui::Current();
    gui.ScrollView(m_scrollPosition, 0, [&] {
        gui.Box([this] { DrawSize(); });
        gui.Box([this] { DrawScale(); });
    });
}

void WindowSize::DrawSize() {
    Gui& gui = Gui::Current();
    Rect rect = m_debugger.WindowRect();
    // Three cells for each Stepper and one for the space between them.
    gui.Row({50, 30, 30, 30, 50, 30, 30}, Gui::LineHeight, [&] {
        rect.width = Stepper("Width:", rect.width, 1, SmallestSide, Screen::Size().x - ScreenMargin);
        gui.Space();
        rect.height = Stepper("Height:", rect.height, 1, SmallestSide, Screen::Size().y - ScreenMargin);
    });
    // Written back even when no button was pressed, so a window 2000 wide on a screen of 1280
    // shrinks to 1260 once this tab is drawn.
    m_debugger.SetWindowRect(rect);
}

void WindowSize::DrawScale() {
    Gui& gui = Gui::Current();
    gui.Row({50, 30, 30}, Gui::LineHeight,
            [&] { m_debugger.SetWindowScale(Stepper("Scale:", m_debugger.WindowScale(), 0.01f, 0.5f, 5)); });
    // These presets bypass Stepper, so they have to lie within its limits of 0.5 and 5 themselves.
    for (const auto& scales : {std::pair{1.f, 1.5f}, {0.5f, 2.f}})
        gui.Row({Gui::Flexible, Gui::Flexible}, 30, [&] {
            for (const float scale : {scales.first, scales.second})
                if (gui.Button(Format("{0:F1}x", scale)))
                    m_debugger.SetWindowScale(scale);
        });
}

} // namespace sorrelwick::debugger
