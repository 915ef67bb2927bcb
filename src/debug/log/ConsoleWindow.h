#pragma once

#include "debug/overlay/IWindow.h"
#include "platform/core/ConsoleTap.h"
#include "platform/loop/DateTime.h"
#include "platform/math/Color.h"

#include <deque>
#include <optional>

namespace sorrelwick::debugger {

/// The tab with the newest log messages. It records from its wake on, also while it is not shown.
class ConsoleWindow final : public IWindow, public Trackable {
public:
    explicit ConsoleWindow(int maxLines = 100) : m_maxLines(maxLines > 0 ? maxLines : 0) {}

    void OnWindowAwake(const WindowArgs&) override;
    void OnWindowDraw() override;

    /// Exceptions and assertions are kept as errors.
    void OnLogMessageReceived(const std::string& logMessage, const std::string& stackTrace, LogType logType);

    /// Brings the three counts up to date.
    void RefreshCount();
    int InfoCount() const { return m_infoCount; }
    int WarningCount() const { return m_warningCount; }
    int ErrorCount() const { return m_errorCount; }

private:
    struct LogMsg {
        /// Tells it from every other, also after it has been dropped.
        std::uint64_t serial;
        DateTime logTime;
        LogType logType;
        std::string logMessage;
        std::string stackTrack;
        /// How many equal messages it stands for when collapsed: 0 for all but the newest.
        int repeats = 0;
    };

    static std::string GetLogMsgString(const LogMsg& log);
    static Color32 GetLogMsgColor(LogType logType);
    void RefreshCollapseCount();
    bool IsListed(const LogMsg& log) const;

    void DrawControls();
    /// Returns the selected message.
    const LogMsg* DrawList();
    static void DrawDetail(const LogMsg& log);

    std::size_t m_maxLines;
    std::deque<LogMsg> m_logs;
    std::uint64_t m_received = 0;
    std::optional<std::uint64_t> m_selectedLog;
    int m_infoCount = 0, m_warningCount = 0, m_errorCount = 0;

    bool m_infoFilter = true, m_warningFilter = true, m_errorFilter = true;
    bool m_collapse = false;
    bool m_lockScroll = true;
    float m_logScrollPosition = 0;
    float m_stackScrollPosition = 0;

    std::optional<ConsoleTap> m_tap;
};

} // namespace sorrelwick::debugger
