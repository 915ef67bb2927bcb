/*
 * Keeps the latest log messages in a bounded queue and draws them as a filtered list with a detail
 * pane below. The tap set up on waking feeds the queue, whether or not the tab is drawn. Each draw
 * first recounts the types and the repeats, because the controls and the list read those results,
 * and then draws the controls, the list and the selected message. The selection is held as a
 * serial number, so dropping old entries cannot make it point at another message.
 */
#include "debug/log/ConsoleWindow.h"

#include "debug/overlay/Markup.h"
#include "platform/display/Screen.h"
#include "platform/gui/Gui.h"

#include <algorithm>
#include <limits>
#include <map>

namespace sorrelwick::debugger {

void ConsoleWindow::OnWindowAwake(const WindowArgs&) {
    m_tap.emplace(ConsoleTap::Listener{this, &ConsoleWindow::OnLogMessageReceived});
}

void ConsoleWindow::OnLogMessageReceived(const std::string& logMessage, const std::string& stackTrace,
                                         LogType logType) {
    // The counts know only three types, so these two must be folded into errors before storing, or
    // `RefreshCount` would miss them.
    if (logType == LogType::Exception || logType == LogType::Assert)
        logType = LogType::Error;
    m_logs.push_back({m_received++, DateTime::LocalNow(), logType, logMessage, stackTrace});
    // The oldest go first. With a limit of 0 even the message just added is dropped.
    while (m_logs.size() > m_maxLines)
        m_logs.pop_front();
}

void ConsoleWindow::RefreshCount() {
    const auto count = [this](LogType type) {
        return static_cast<int>(std::ranges::count(m_logs, type, &LogMsg::logType));
    };
    m_infoCount = count(LogType::Log);
    m_warningCount = count(LogType::Warning);
    m_errorCount = count(LogType::Error);
}

void ConsoleWindow::RefreshCollapseCount() {
    // The keys are views into the strings of `m_logs`, so the queue must not change while this map
    // is in use.
    std::map<std::tuple<LogType, std::string_view, std::string_view>, LogMsg*> newest;
    for (LogMsg& log : m_logs) {
        // Hands the tally on to the newest equal message: three equal ones end with repeats of 0,
        // 0 and 3.
        LogMsg* earlier = std::exchange(newest[{log.logType, log.logMessage, log.stackTrack}], &log);
        log.repeats = earlier ? std::exchange(earlier->repeats, 0) + 1 : 1;
    }
}

void ConsoleWindow::OnWindowDraw() {
    RefreshCount();
    RefreshCollapseCount();
    DrawControls();

    // Messages stand in order of arrival, so the newest are at the far end.
    if (m_lockScroll)
        m_logScrollPosition = std::numeric_limits<float>::max();
    Gui& gui = Gui::Current();
    const LogMsg* selected = nullptr;
    gui.Box([&] { gui.ScrollView(m_logScrollPosition, 200, [&] { selected = DrawList(); }); });
    gui.Box([&] {
        gui.ScrollView(m_stackScrollPosition, 100, [&] {
            if (selected)
                DrawDetail(*selected);
        });
    });
}

void ConsoleWindow::DrawControls() {
    Gui& gui = Gui::Current();
    gui.Row({Gui::Flexible, 100, 120, 80, 100, 100, Gui::Flexible, 100}, Gui::LineHeight, [&] {
        gui.Space();
        if (gui.Button("Clear"))
            m_logs.clear();
        m_collapse = gui.Toggle(m_collapse, "Collapse");
        m_infoFilter = gui.Toggle(m_infoFilter, Format("Info ({0}) \t", m_infoCount));
        m_warningFilter = gui.Toggle(m_warningFilter, Format("Warning ({0}) \t", m_warningCount));
        m_errorFilter = gui.Toggle(m_errorFilter, Format("Error ({0}) \t", m_errorCount));
        gui.Space();
        m_lockScroll = gui.Toggle(m_lockScroll, "Lock Scroll");
    });
}

const ConsoleWindow::LogMsg* ConsoleWindow::DrawList() {
    const LogMsg* selected = nullptr;
    for (const LogMsg& log : m_logs) {
        if (!IsListed(log))
            continue;
        const std::string line = GetLogMsgString(log);
        // Compared afresh for each row: once an earlier row has been clicked, the formerly
        // selected one no longer matches and is drawn unpressed.
        const bool wasSelected = m_selectedLog == log.serial;
        if (!Gui::Current().Toggle(wasSelected, m_collapse ? Format("[{0}] {1} ", log.repeats, line) : line))
            continue;
        selected = &log;
        m_selectedLog = log.serial;
        if (!wasSelected)
            m_stackScrollPosition = 0;
    }
    // Reached when the selected row was clicked again, or is no longer listed because it was
    // filtered out, cleared or dropped.
    if (!selected)
        m_selectedLog.reset();
    return selected;
}

void ConsoleWindow::DrawDetail(const LogMsg& log) {
    Gui& gui = Gui::Current();
    gui.Row({Gui::Flexible, 60}, 30, [&] {
        gui.Label(Colored(GetLogMsgColor(log.logType), Bold(log.logMessage)));
        if (gui.Button("COPY"))
            Screen::SetClipboard(log.logMessage + "\n\n" + log.stackTrack);
    });
    gui.Label(log.stackTrack);
}

bool ConsoleWindow::IsListed(const LogMsg& log) const {
    if (m_collapse && log.repeats == 0)
        return false;
    return log.logType == LogType::Log       ? m_infoFilter
           : log.logType == LogType::Warning ? m_warningFilter
                                             : m_errorFilter;
}

std::string ConsoleWindow::GetLogMsgString(const LogMsg& log) {
    const DateTime& time = log.logTime;
    return Colored(GetLogMsgColor(log.logType),
                   Format("[{0:D2}:{1:D2}:{2:D2}.{3:D3}]{4}", time.hour, time.minute, time.second,
                          time.millisecond, log.logMessage));
}

Color32 ConsoleWindow::GetLogMsgColor(LogType logType) {
    return logType == LogType::Log ? White : logType == LogType::Warning ? Yellow : Red;
}

} // namespace sorrelwick::debugger
