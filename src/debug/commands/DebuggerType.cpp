/*
 * Keeps a debugger's commands sorted by priority and turns typed words into their arguments.
 * ConvertTo visits the sample value that stands for a parameter, and the type it holds, not its
 * value, picks the Convert overload.
 */
#include "debug/commands/DebuggerType.h"

#include "kernel/text/Ascii.h"
#include "kernel/text/Format.h"
#include "kernel/text/ParseNumber.h"
#include "platform/core/Console.h"

#include <algorithm>
#include <array>

namespace sorrelwick::debugger {
namespace {

int PriorityOf(const DebugMark& mark) {
    return std::visit([](const auto& held) { return held.priority; }, mark);
}

template <class Number>
std::optional<DebugValue> Convert(const Number&, std::string_view text) {
    // "+5" is read as 5, but "+-5" keeps its plus so that it does not turn into -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    return ParseNumber<Number>(text);
}

std::optional<DebugValue> Convert(const bool&, std::string_view text) {
    const auto value = ascii::ParseBool(text);
    return value ? std::optional<DebugValue>(*value) : std::nullopt;
}

std::optional<DebugValue> Convert(const std::string&, std::string_view text) {
    return std::string(text);
}

} // namespace

std::string_view TypeNameOf(const DebugValue& parameter) {
    // In the order of DebugValue's alternatives, as index() picks the name.
    constexpr std::array Names{"int", "float", "bool", "string"};
    return Names[parameter.index()];
}

std::optional<DebugValue> ConvertTo(const DebugValue& parameter, std::string_view text) {
    return std::visit([text](const auto& sample) { return Convert(sample, text); }, parameter);
}

void DebugMethod::InvokeWithoutArguments(std::string_view role) const {
    if (parameters.empty())
        Guarded([this] { invoke({}); });
    else
        Console::Warning(Format(
            "{0} Method has unwanted parameters, should not be registered as {1}, RETURN.", name, role));
}

void DebuggerType::Inherit(const DebuggerType& base) {
    for (const auto& [mark, method] : base.m_commands)
        Add(method, {mark});
}

void DebuggerType::Add(const DebugMethod& method, const std::vector<DebugMark>& marks) {
    for (const DebugMark& mark : marks) {
        // Inserting before the first later command keeps equal priorities in the order they were
        // added: into 0, 0, 5 a new 0 goes third and a new 5 goes last.
        const auto isLater = [&](const auto& command) { return PriorityOf(command.mark) > PriorityOf(mark); };
        m_commands.insert(std::ranges::find_if(m_commands, isLater), {mark, method});
    }
}

} // namespace sorrelwick::debugger
