/*
 * Picks a table row by the level's number, drops the message if the current filter is stricter
 * than that row allows, and otherwise throws it or writes it to the console.
 */
#include "kernel/log/DefaultLogHelper.h"

#include "platform/core/Console.h"

#include <stdexcept>

namespace sorrelwick {
namespace {

struct Output {
    /// The strictest filter that lets the level through.
    LogFilter passesUpTo;
    LogType type;
    std::string_view format = "{0}";
};

/// By `LogLevel`.
constexpr Output Outputs[] = {
    {LogFilter::logDebug, LogType::Log},
    {LogFilter::logDebug, LogType::Log, "<color=red>{0}</color>"},
    {LogFilter::logDebug, LogType::Log, "<color=green>{0}</color>"},
    {LogFilter::logDebug, LogType::Log, "<color=blue>{0}</color>"},
    {LogFilter::logDebug, LogType::Log, "<color=cyan>{0}</color>"},
    {LogFilter::logNone, LogType::Assert},
    {LogFilter::logInfo, LogType::Log},
    {LogFilter::logWarning, LogType::Warning},
    {LogFilter::logError, LogType::Error},
    {LogFilter::logFatal, LogType::Exception},
};

} // namespace

void DefaultLogHelper::Write(LogLevel level, std::string_view message) {
    const auto index = static_cast<std::size_t>(level);
    // With the filter at logWarning (2), an Info message, whose row holds logInfo (1), is dropped.
    // The index test comes first, so a level beyond the table never reads it.
    if (index >= std::size(Outputs) || Log::CurrentLogFilter() > Outputs[index].passesUpTo)
        return;
    // Reached only past the filter, so under logNone a Fatal returns without throwing.
    if (level == LogLevel::Fatal)
        throw std::runtime_error(std::string(message));
    Console::Write(Outputs[index].type, Format(Outputs[index].format, message));
}

} // namespace sorrelwick
