#pragma once

#include "debug/commands/CommandWindow.h"

namespace sorrelwick::debugger {

/// The commands as words to type, with their arguments. It suggests words, and remembers what was entered.
class CodeWindow final : public CommandWindow<DebuggerCodeDebugAttribute> {
public:
    using CommandWindow::CommandWindow;

    void OnWindowAwake(const WindowArgs& args) override;
    void OnWindowDraw() override;

    /// Runs a line such as "give_gold 100". The answer is shown and logged.
    void DealWithCustomCode(std::string_view code);

private:
    /// None, and an answer that says why, when the words do not fit the method.
    std::optional<std::vector<DebugValue>> ReadArguments(const DebugMethod& method,
                                                         std::span<const std::string> words);
    void Answer(std::string answer);

    void RefreshCodeList();
    void DrawSuggestions();
    void DrawButtons();
    void Enter();
    void Recall(int step);
    void ClearEntry();

    std::string m_displayedCode;
    std::string m_lastDisplayedCode;
    std::string m_inputAnswer;

    std::vector<DebuggerCodeDebugAttribute> m_matchedCodes;
    bool m_showCodeScroll = false;
    float m_codeScrollPosition = 0;

    std::vector<std::string> m_typedCodeHistory;
    /// Counts from 1.
    int m_typedCodeIndex = 0;
};

} // namespace sorrelwick::debugger
