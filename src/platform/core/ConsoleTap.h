#pragma once

#include "platform/core/Console.h"

namespace sorrelwick {

/// For as long as it exists, passes on the console lines that its own thread writes, each with the calls that
/// led to it. Only a tap pays for tracing them.
class ConsoleTap {
public:
    /// The text, the stack trace and the type.
    using Listener = ActionOf<const std::string&, const std::string&, LogType>;

    explicit ConsoleTap(Listener listener);
    ConsoleTap(const ConsoleTap&) = delete;
    ConsoleTap& operator=(const ConsoleTap&) = delete;
    ~ConsoleTap() { Console::RemoveListener(m_forward); }

    /// "Error", "Assert", "Warning", "Log" or "Exception".
    static std::string_view NameOf(LogType type);

private:
    Console::Listener m_forward;
};

} // namespace sorrelwick
