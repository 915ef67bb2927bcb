#pragma once

#include "support/RunFixture.h"

namespace sorrelwick::test {

/// What a target is given: a few bytes that choose how to read it, and then the content.
class FuzzInput {
public:
    explicit FuzzInput(std::string_view bytes) : m_rest(bytes) {}

    /// The input whose choices come out as given.
    static std::string Of(std::initializer_list<std::size_t> choices, std::string_view content) {
        return std::string(choices.begin(), choices.end()).append(content);
    }

    /// Takes the next byte, as a number below `count`.
    std::size_t Choose(std::size_t count) {
        if (m_rest.empty())
            return 0;
        const unsigned char byte = m_rest.front();
        m_rest.remove_prefix(1);
        return byte % count;
    }

    std::string_view Rest() const { return m_rest; }

private:
    std::string_view m_rest;
};

using Seeds = std::vector<std::string>;

/// Runs the target on every seed and, in the "fuzz" preset, on whatever libFuzzer makes of them. An input
/// fails by a failed expectation, or by an exception that leaves the target or reaches the frame loop.
void Fuzz(RunFixture& run, const Seeds& seeds, const ActionOf<FuzzInput>& target);

namespace detail {

inline void TryInput(RunFixture& run, const ActionOf<FuzzInput>& target, std::string_view bytes) {
    Console::SetEcho(false);
    Guarded([&] { target(FuzzInput(bytes)); });
    for (const std::string& text : run.console.Take(LogType::Exception))
        ADD_FAILURE() << "Nothing caught this: " << text;
    for (const LogType complaint : {LogType::Error, LogType::Warning, LogType::Log})
        run.console.Take(complaint);
}

} // namespace detail
} // namespace sorrelwick::test
