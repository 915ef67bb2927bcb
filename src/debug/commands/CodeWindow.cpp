/*
 * Turns a typed line into a command call. The first word picks the command, the rest become its
 * arguments, and the outcome goes to m_inputAnswer, which OnWindowDraw shows. Drawing also drives
 * the suggestions: a difference between m_displayedCode and m_lastDisplayedCode rebuilds and opens
 * the list. OnWindowAwake has to run first, since it fills m_commands.
 */
#include "debug/commands/CodeWindow.h"

#include "debug/overlay/Markup.h"
#include "kernel/text/Ascii.h"
#include "platform/core/Console.h"
#include "platform/core/Utf8.h"
#include "platform/display/Screen.h"
#include "platform/gui/Gui.h"

#include <algorithm>

namespace sorrelwick::debugger {
namespace {

constexpr std::size_t LongestCode = 100;
constexpr float RowHeight = 25;

/// The pieces between runs of white space; a run at either end leaves an empty one.
std::vector<std::string> SplitAtWhiteSpace(std::string_view text) {
    // Starting with one empty word means the result is never empty, so front() is valid even for
    // empty text. " a  b" gives "", "a" and "b".
    std::vector<std::string> words(1);
    bool wasBlank = false;
    while (!text.empty()) {
        const std::string_view character = utf8::Prefix(text, 1);
        text.remove_prefix(character.size());
        const bool isBlank = utf8::Trim(character).empty();
        if (!isBlank)
            words.back() += character;
        else if (!wasBlank)
            words.emplace_back();
        wasBlank = isBlank;
    }
    return words;
}

std::string WithUnderscores(std::string_view text) {
    std::string joined;
    for (const std::string& word : SplitAtWhiteSpace(text))
        joined += '_' + word;
    // Cuts off the underscore before the first word: "give gold" became "_give_gold" and ends as
    // "give_gold".
    return joined.substr(1);
}

const char* OrdinalSuffix(std::size_t position) {
    return position == 1 ? "st" : position == 2 ? "nd" : position == 3 ? "rd" : "th";
}

} // namespace

void CodeWindow::OnWindowAwake(const WindowArgs& args) {
    CommandWindow::OnWindowAwake(args);
    // A typed line is split at white space, so a code that held a space could never equal its
    // first word.
    for (auto& command : m_commands)
        command.mark.customCode = WithUnderscores(command.mark.customCode);
}

void CodeWindow::DealWithCustomCode(std::string_view code) {
    // Without this, a blank at either end would leave an empty word, to be taken for the code or
    // counted as an argument.
    code = utf8::Trim(code);
    if (code.empty())
        return;
    const std::vector<std::string> words = SplitAtWhiteSpace(code);
    const auto command =
        std::ranges::find(m_commands, words.front(), [](const auto& known) { return known.mark.customCode; });
    if (command == m_commands.end())
        return Answer("No Such Code");
    const auto arguments = ReadArguments(command->method, std::span(words).subspan(1));
    if (!arguments)
        return;

    // Comes before the call, so the log has it ahead of anything the command logs. If the command
    // throws, the failure replaces this answer on screen, but both stay logged.
    Answer(Format("Apply Code: [{0}] Successful.", code));
    try {
        command->method.invoke(*arguments);
    } catch (const std::exception& failure) {
        Console::WriteCurrentException();
        Answer(Format("Apply Code: [{0}] Failed: {1}", code, failure.what()));
    }
}

std::optional<std::vector<DebugValue>> CodeWindow::ReadArguments(const DebugMethod& method,
                                                                 std::span<const std::string> words) {
    if (words.size() != method.parameters.size()) {
        Answer("Wrong Code, Reason: Number of Parameters");
        return std::nullopt;
    }
    std::vector<DebugValue> arguments;
    for (std::size_t i = 0; i < words.size(); ++i) {
        auto argument = ConvertTo(method.parameters[i], words[i]);
        if (!argument) {
            const std::string_view type = TypeNameOf(method.parameters[i]);
            Answer(Format("The {0}{1} parameter should be {2}", i + 1, OrdinalSuffix(i + 1), type));
            Console::Warning(Format("Exception is : \"{0}\" is not a valid {1}.", words[i], type));
            return std::nullopt;
        }
        arguments.push_back(std::move(*argument));
    }
    return arguments;
}

void CodeWindow::Answer(std::string answer) {
    m_inputAnswer = std::move(answer);
    Console::Log(m_inputAnswer);
}

void CodeWindow::OnWindowDraw() {
    Gui& gui = Gui::Current();
    gui.ScrollView(m_scrollPosition, 0, [&] {
        gui.Label("<b>Code</b>", {.height = 30});
        if (gui.TextField(m_displayedCode, LongestCode, {.height = RowHeight}))
            Enter();
        if (m_displayedCode != m_lastDisplayedCode) {
            m_lastDisplayedCode = m_displayedCode;
            m_showCodeScroll = true;
            RefreshCodeList();
        }

        gui.Row({50, 50, 100, Gui::Flexible}, 30, [this] { DrawButtons(); });
        if (m_showCodeScroll && !m_displayedCode.empty()) {
            const float height = std::max(RowHeight, 20.f * m_matchedCodes.size());
            gui.Area({5, 100, 420, height},
                     [&] { gui.ScrollView(m_codeScrollPosition, height, [this] { DrawSuggestions(); }); });
        }
        gui.Area({220, 10, 100, RowHeight}, [&] { gui.Label(m_inputAnswer, {.wraps = false}); });
    });
}

// The start is compared without regard to case, the rest exactly: "GOLD" finds gold_add but not
// give_gold. Once an argument follows the code nothing matches, as codes hold no white space.
void CodeWindow::RefreshCodeList() {
    m_matchedCodes.clear();
    for (const auto& [mark, method] : m_commands)
        if (ascii::StartsWithIgnoringCase(mark.customCode, m_displayedCode) ||
            mark.customCode.find(m_displayedCode) != std::string::npos)
            m_matchedCodes.push_back(mark);
}

void CodeWindow::DrawSuggestions() {
    for (const auto& match : m_matchedCodes) {
        if (Gui::Current().ListItem(Bold(match.customCode), Bold(match.description),
                                    {.width = 400, .height = RowHeight})) {
            // Setting both texts hides the choice from the change test in OnWindowDraw, which
            // would open the list again.
            m_displayedCode = m_lastDisplayedCode = match.customCode;
            m_showCodeScroll = false;
        }
    }
}

void CodeWindow::DrawButtons() {
    Gui& gui = Gui::Current();
    if (gui.Button("<b><-</b>"))
        Recall(-1);
    if (gui.Button("<b>-></b>"))
        Recall(+1);
    if (gui.Button("<b>Clear</b>")) {
        m_inputAnswer.clear();
        ClearEntry();
    }
    if (gui.Button("<b>Enter</b>"))
        Enter();
}

// The line goes into the history whether or not it ran, so a mistyped one can be recalled and
// corrected. ClearEntry comes last because it takes the index from the new history length.
void CodeWindow::Enter() {
    DealWithCustomCode(m_displayedCode);
    Screen::SetClipboard(m_displayedCode);
    m_typedCodeHistory.push_back(m_displayedCode);
    ClearEntry();
}

// Shows the entry at the index, then moves the index. With three entries, going back shows 3, 2
// and 1 and leaves the index at 0; the next press only resets it to 3. The range test also covers
// an empty history.
void CodeWindow::Recall(int step) {
    const int length = static_cast<int>(m_typedCodeHistory.size());
    if (m_typedCodeIndex < 1 || m_typedCodeIndex > length) {
        m_typedCodeIndex = length;
        return;
    }
    m_displayedCode = m_typedCodeHistory[m_typedCodeIndex - 1];
    m_typedCodeIndex += step;
}

void CodeWindow::ClearEntry() {
    m_displayedCode.clear();
    m_typedCodeIndex = static_cast<int>(m_typedCodeHistory.size());
}

} // namespace sorrelwick::debugger
