/*
 * Lays the commands out in boxed rows of five buttons and runs the one that is pressed.
 * OnWindowDraw steps from row start to row start, and DrawRow draws one row from there.
 */
#include "debug/commands/ButtonWindow.h"

#include "platform/gui/Gui.h"

#include <algorithm>

namespace sorrelwick::debugger {
namespace {

constexpr std::size_t NumberOfButtonsPerLine = 5;
constexpr float ButtonWidth = 100;
constexpr float Gap = 10;

} // namespace

void ButtonWindow::OnWindowDraw() {
    Gui& gui = Gui::Current();
    gui.ScrollView(m_scrollPosition, 0, [&] {
        gui.Label("<b>Button</b>");
        for (std::size_t first = 0; first < m_commands.size(); first += NumberOfButtonsPerLine)
            gui.Box([&] { DrawRow(first); });
    });
}

void ButtonWindow::DrawRow(std::size_t first) const {
    Gui& gui = Gui::Current();
    gui.Row(std::vector(NumberOfButtonsPerLine, ButtonWidth + Gap), 30, [&] {
        // The last row may be short: with 7 commands, the row that starts at 5 stops at 7.
        for (std::size_t i = first; i < std::min(first + NumberOfButtonsPerLine, m_commands.size()); ++i)
            if (gui.Button(m_commands[i].mark.description, {.width = ButtonWidth}))
                DealWithButton(i);
    });
}

} // namespace sorrelwick::debugger
