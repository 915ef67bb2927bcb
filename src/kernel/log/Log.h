#pragma once

#include "kernel/text/Format.h"

namespace sorrelwick {

/// `DebugR` to `DebugC` are debug lines in red, green, blue and cyan. `Screen` passes every filter.
enum class LogLevel { Debug, DebugR, DebugG, DebugB, DebugC, Screen, Info, Warning, Error, Fatal };

/// The lowest class of message that is written.
enum class LogFilter { logDebug, logInfo, logWarning, logError, logFatal, logNone };

/// The framework's filtered log, silent until `EnableLog`. Any thread may write. A message with arguments is
/// a format; one without is written as it stands.
class Log {
public:
    static void EnableLog(LogFilter filter);

    template <class... Args>
    static void Error(std::string_view message, const Args&... arguments) {
        Write(LogLevel::Error, message, {FormatArgument(arguments)...});
    }

    /// Writes nothing: it throws the message, unless the log is off or filters it out.
    template <class... Args>
    static void Fatal(std::string_view message, const Args&... arguments) {
        Write(LogLevel::Fatal, message, {FormatArgument(arguments)...});
    }

    static void Write(LogLevel level, std::string_view message,
                      std::initializer_list<FormatArgument> arguments = {});

    static LogFilter CurrentLogFilter();
    static void SetCurrentLogFilter(LogFilter filter);

    static bool IsLogDebug() { return CurrentLogFilter() <= LogFilter::logDebug; }
    static bool IsLogInfo() { return CurrentLogFilter() <= LogFilter::logInfo; }
    static bool IsLogWarning() { return CurrentLogFilter() <= LogFilter::logWarning; }
    static bool IsLogError() { return CurrentLogFilter() <= LogFilter::logError; }
    static bool IsLogFatal() { return CurrentLogFilter() <= LogFilter::logFatal; }
};

} // namespace sorrelwick
