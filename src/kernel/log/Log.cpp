/*
 * Keeps the on switch and the filter in the run's state, as atomics so that threads can read them
 * while they change. An enabled message is formatted if it has arguments and goes to
 * `DefaultLogHelper`, which asks back here for the filter.
 */
#include "kernel/log/Log.h"

#include "kernel/log/DefaultLogHelper.h"
#include "platform/core/Console.h"
#include "platform/core/RunState.h"

namespace sorrelwick {
namespace {

struct LogSettings {
    std::atomic<bool> isEnabled = false;
    std::atomic<LogFilter> filter = LogFilter::logInfo;
};

} // namespace

void Log::EnableLog(LogFilter filter) {
    Console::Log("EnableLog");
    // Set before the switch, so no writer finds the log on with the old filter.
    SetCurrentLogFilter(filter);
    RunState::Get<LogSettings>().isEnabled = true;
}

void Log::Write(LogLevel level, std::string_view message, std::initializer_list<FormatArgument> arguments) {
    if (!RunState::Get<LogSettings>().isEnabled)
        return;
    if (std::empty(arguments))
        DefaultLogHelper::Write(level, message);
    else
        DefaultLogHelper::Write(level, Utility::Text::FormatList(message, arguments));
}

LogFilter Log::CurrentLogFilter() {
    return RunState::Get<LogSettings>().filter;
}

void Log::SetCurrentLogFilter(LogFilter filter) {
    RunState::Get<LogSettings>().filter = filter;
}

} // namespace sorrelwick
