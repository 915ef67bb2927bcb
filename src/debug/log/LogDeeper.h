#pragma once

#include "kernel/singleton/UniUpdater.h"
#include "kernel/text/Format.h"
#include "platform/core/ConsoleTap.h"

#include <deque>
#include <optional>

namespace sorrelwick {

/// Once started, copies the main thread's console lines into a file in the log folder. It can also keep
/// chosen errors on the screen.
class LogDeeper final : public Singleton<LogDeeper> {
public:
    /// Without `newFileEachTime` the file of the last start is replaced.
    void InitLogDeeper(bool dump2File, bool dumpError2Screen, bool screenShowStack, bool newFileEachTime);
    /// Writes what is still waiting.
    void EndLogDeeper();

    /// Whether the lines of `Log2Screen` are shown.
    void EnableOnGUI();
    void DisableOnGUI();
    /// Adds a line for an assertion, or with `dump2Screen` for an error or exception.
    static void Log2Screen(LogType type, bool dump2Screen, std::initializer_list<FormatArgument> objs);

    /// As given at the start, for those who call `Log2Screen`.
    bool Dump2Screen() const { return m_dump2Screen; }
    bool ScreenShowStack() const { return m_screenShowStack; }

private:
    void HandleLog(const std::string& logString, const std::string& stackTrace, LogType type);
    void OnUpdate(const UpdateEventArgs&) { Flush(); }
    void Flush();
    void OnGUI();

    bool m_dump2File = true;
    bool m_dump2Screen = true;
    bool m_screenShowStack = false;
    std::string m_outpath;
    /// The entries that wait for the next frame, each with its line end.
    std::string m_writeTxt;
    std::deque<std::string> m_lines;
    bool m_hasFailed = false;
    std::optional<ConsoleTap> m_tap;
};

} // namespace sorrelwick
