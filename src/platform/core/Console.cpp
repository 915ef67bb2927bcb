/*
 * Prints each line and then tells the listeners, under one lock, so lines from different threads
 * stay whole and in order. The lock is recursive because a listener may write, or add and remove
 * listeners, on the thread that already holds it.
 */
#include "platform/core/Console.h"

#include "platform/core/ScopeExit.h"
#include "platform/core/Signal.h"

#include <cstdio>
#include <mutex>

namespace sorrelwick {
namespace {

struct Output {
    std::recursive_mutex mutex;
    Signal<const ConsoleLine&> listeners;
    bool isEchoed = true;
    bool isTelling = false;
};

/// Never destroyed: lines may still be written while the process exits.
Output& TheOutput() {
    static auto& output = *new Output;
    return output;
}

const char* Label(LogType type) {
    switch (type) {
        case LogType::Error: return "error";
        case LogType::Assert: return "assert";
        case LogType::Warning: return "warning";
        case LogType::Exception: return "exception";
        case LogType::Log: break;
    }
    return "log";
}

} // namespace

void Console::Write(LogType type, std::string_view text) {
    Output& output = TheOutput();
    const std::lock_guard lock(output.mutex);
    // The copy also ends in a zero, which fprintf needs and a string_view does not promise.
    const ConsoleLine line{type, std::string(text)};
    if (output.isEchoed)
        std::fprintf(stderr, "[%s] %s\n", Label(type), line.text.c_str());
    // Other threads wait at the lock, so a flag already set means that a listener is writing. That
    // inner call returns before the ScopeExit exists and leaves the flag for the outer call to
    // clear.
    if (std::exchange(output.isTelling, true))
        return;
    const ScopeExit done = [&] { output.isTelling = false; };
    output.listeners.RaiseGuarded(line);
}

void Console::WriteCurrentException() {
    try {
        // Throws the current exception again to learn its type; with none being handled, this ends
        // the program.
        throw;
    } catch (const std::exception& exception) {
        Write(LogType::Exception, exception.what());
    } catch (...) {
        Write(LogType::Exception, "An exception of unknown type was thrown.");
    }
}

void Console::AddListener(Listener listener) {
    const std::lock_guard lock(TheOutput().mutex);
    TheOutput().listeners.Add(std::move(listener));
}

void Console::RemoveListener(const Listener& listener) {
    const std::lock_guard lock(TheOutput().mutex);
    TheOutput().listeners.Remove(listener);
}

void Console::SetEcho(bool isOn) {
    const std::lock_guard lock(TheOutput().mutex);
    TheOutput().isEchoed = isOn;
}

} // namespace sorrelwick
