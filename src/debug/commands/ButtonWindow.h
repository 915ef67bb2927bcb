/*
 * Offers the button commands and runs a pressed one without arguments through DealWithButton,
 * which throws on an index past the end of the list.
 */
#pragma once

#include "debug/commands/CommandWindow.h"

namespace sorrelwick::debugger {

/// The commands as rows of buttons.
class ButtonWindow final : public CommandWindow<DebuggerButtonDebugAttribute> {
public:
    using CommandWindow::CommandWindow;

    void OnWindowDraw() override;
    void DealWithButton(std::size_t index) const {
        m_commands.at(index).method.InvokeWithoutArguments("button");
    }

private:
    void DrawRow(std::size_t first) const;
};

} // namespace sorrelwick::debugger
