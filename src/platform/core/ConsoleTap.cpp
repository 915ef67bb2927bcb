/*
 * Hands console lines to a listener together with the calls that led to them. The callback
 * registered here runs inside Console::Write on the writing thread, so the writer is still on the
 * stack when TraceWriter reads it. Lines from threads other than the one that made the tap are
 * dropped before any tracing.
 */
#include "platform/core/ConsoleTap.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/core.h>

#include <array>
#include <cstdlib>
#include <span>
#include <thread>

namespace sorrelwick {
namespace {

constexpr int DeepestTrace = 32;

std::string WithoutParameters(std::string_view signature) {
    int depth = 0;
    // Walks back from the last bracket to its partner, so "f(int (*)(char)) const" becomes "f".
    // With no bracket, rfind's npos plus one is 0 and the text stays whole.
    for (std::size_t i = signature.rfind(')') + 1; i-- > 0;) {
        depth += (signature[i] == ')') - (signature[i] == '(');
        if (depth == 0)
            return std::string(signature.substr(0, i));
    }
    return std::string(signature);
}

/// A function that the program exports by its name; any other as an offset, which `addr2line` can resolve.
std::string DescribeCall(void* address) {
    Dl_info info{};
    if (!dladdr(address, &info))
        return fmt::format("{}", address);
    if (!info.dli_sname) {
        const std::string_view file = info.dli_fname;
        return fmt::format("{}+{:#x}", file.substr(file.rfind('/') + 1),
                           static_cast<char*>(address) - static_cast<char*>(info.dli_fbase));
    }
    // The demangler allocates with malloc, hence std::free. It gives null for a name that is not
    // mangled, such as main, which is then used as it is.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, nullptr), &std::free);
    return name ? WithoutParameters(name.get()) : info.dli_sname;
}

/// One call to a line, from the one that wrote to the console outwards.
std::string TraceWriter() {
    std::array<void*, DeepestTrace> addresses;
    std::string trace;
    for (void* address : std::span(addresses.data(), backtrace(addresses.data(), DeepestTrace))) {
        const std::string call = DescribeCall(address);
        // Everything up to the last Console call is dropped, the tap's own calls included, so the
        // trace starts at the writer.
        if (call.starts_with("sorrelwick::Console::"))
            trace.clear();
        else
            trace += (trace.empty() ? "" : "\n") + call;
    }
    return trace;
}

} // namespace

ConsoleTap::ConsoleTap(Listener listener)
    : m_forward(
          [listener = std::move(listener), thread = std::this_thread::get_id()](const ConsoleLine& line) {
              if (std::this_thread::get_id() == thread)
                  listener(line.text, TraceWriter(), line.type);
          }) {
    Console::AddListener(m_forward);
}

std::string_view ConsoleTap::NameOf(LogType type) {
    // Must keep the order of LogType, whose value is the index: Warning is 2.
    constexpr std::array Names{"Error", "Assert", "Warning", "Log", "Exception"};
    return Names[static_cast<std::size_t>(type)];
}

} // namespace sorrelwick
