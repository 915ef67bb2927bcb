/*
 * Draws the drop-down list and runs its chosen command. The unlabelled button folds and unfolds
 * the list, a pick in DrawEntries stores the index and folds it, and Enter runs whatever that
 * index names.
 */
#include "debug/commands/SelectWindow.h"

#include "debug/overlay/Markup.h"
#include "platform/gui/Gui.h"

namespace sorrelwick::debugger {
namespace {

constexpr float RowHeight = 25;

} // namespace

void SelectWindow::OnWindowDraw() {
    Gui& gui = Gui::Current();
    gui.ScrollView(m_scrollPosition, 0, [&] {
        gui.Label("<b>Select</b>", {.height = 26});
        // The index starts at 0, so an empty list has to leave before the label below reads
        // m_commands.
        if (m_commands.empty())
            return;

        // Flips only in a draw that reports a press.
        m_selectShow ^= gui.Button("", {.height = RowHeight});
        if (gui.Button("<b>Enter</b>", {.height = 30}))
            DealWithSelect(m_selectIndexNumber);

        if (m_selectShow)
            gui.Area({5, 90, 400, 100},
                     [&] { gui.ScrollView(m_listScrollPosition, 0, [this] { DrawEntries(); }); });
        else
            gui.Area({5, 30, 400, RowHeight}, [&] {
                gui.Label(m_commands[m_selectIndexNumber].mark.description, {.height = RowHeight});
            });
    });
}

void SelectWindow::DrawEntries() {
    for (std::size_t i = 0; i < m_commands.size(); ++i) {
        if (Gui::Current().ListItem(Bold(m_commands[i].mark.description), {}, {.height = RowHeight})) {
            m_selectIndexNumber = i;
            m_selectShow = false;
        }
    }
}

} // namespace sorrelwick::debugger
