#pragma once

#include "debug/commands/CommandWindow.h"

namespace sorrelwick::debugger {

/// The commands as a drop-down list with a button that runs the chosen one.
class SelectWindow final : public CommandWindow<DebuggerSelectDebugAttribute> {
public:
    using CommandWindow::CommandWindow;

    void OnWindowDraw() override;
    void DealWithSelect(std::size_t index) const {
        m_commands.at(index).method.InvokeWithoutArguments("Select");
    }

private:
    void DrawEntries();

    bool m_selectShow = false;
    std::size_t m_selectIndexNumber = 0;
    float m_listScrollPosition = 0;
};

} // namespace sorrelwick::debugger
