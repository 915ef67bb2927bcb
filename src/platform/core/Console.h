#pragma once

#include "platform/core/Delegate.h"

#include <string>
#include <string_view>

namespace sorrelwick {

enum class LogType { Error, Assert, Warning, Log, Exception };

struct ConsoleLine {
    LogType type;
    std::string text;
};

/// The raw, unfiltered output beneath the framework's `Log`. Any thread may write.
class Console {
public:
    using Listener = ActionOf<const ConsoleLine&>;

    static void Write(LogType type, std::string_view text);
    static void Log(std::string_view text) { Write(LogType::Log, text); }
    static void Warning(std::string_view text) { Write(LogType::Warning, text); }
    static void Error(std::string_view text) { Write(LogType::Error, text); }

    /// Writes the exception being handled as one `Exception` line. Call it from a catch block.
    static void WriteCurrentException();

    /// Listeners hear every line on the thread that wrote it, one line at a time. What a listener writes
    /// itself is printed but not heard again.
    static void AddListener(Listener listener);
    static void RemoveListener(const Listener& listener);

    /// Whether lines are also printed to the standard error stream, as they are by default.
    static void SetEcho(bool isOn);
};

/// The error boundary: runs a callback, and turns whatever it throws into one console line.
template <class Callback>
void Guarded(Callback&& callback) noexcept {
    try {
        callback();
    } catch (...) {
        Console::WriteCurrentException();
    }
}

} // namespace sorrelwick
