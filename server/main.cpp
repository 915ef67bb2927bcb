/*
 * Runs the local server as a command-line program: it reads the options, finds the assets beside
 * its own executable, starts the server and waits for a stop signal. The exit status is 2 for
 * arguments it cannot use, 1 when an exception ends the run, and 0 after an ordinary stop.
 */
#include "server/LocalServer.h"

#include <charconv>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <span>
#include <string_view>

namespace {

using sorrelwick::server::LocalServer;
using sorrelwick::server::ServerOptions;

constexpr auto Usage = "usage: sorrelwick-server [--port N] --data DIR\n";

// Takes the whole text or nothing: `8080` gives a port, while `80x`, an empty text and `70000`,
// which does not fit 16 bits, give none.
std::optional<std::uint16_t> ParsePort(std::string_view text) {
    std::uint16_t port = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), port);
    return error == std::errc() && end == text.end() ? std::optional(port) : std::nullopt;
}

std::optional<ServerOptions> ParseArguments(std::span<char*> arguments) {
    ServerOptions options{.port = std::nullopt};
    // Names and values are taken in pairs, and a repeated option overrides the earlier one. A name
    // without a value stays in the span, which the last line then refuses.
    for (; arguments.size() >= 2; arguments = arguments.subspan(2)) {
        const std::string_view name = arguments[0];
        if (name == "--data")
            options.data = arguments[1];
        else if (const auto port = ParsePort(arguments[1]); name == "--port" && port)
            options.port = *port;
        else
            return std::nullopt;
    }
    return arguments.empty() && !options.data.empty() ? std::optional(options) : std::nullopt;
}

void ServeUntilStopped(const ServerOptions& options) {
    // Blocked before any thread starts, so that they all inherit the mask and only `sigwait` gets a signal.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaddset(&stopSignals, signal);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const LocalServer server(options);
    std::printf("sorrelwick-server: ready on %s (a local simulation: it moves no real money)\n",
                server.Address().c_str());
    // Output to a pipe or file is buffered, so without this a program waiting for the ready line
    // might not see it.
    std::fflush(stdout);
    int signal = 0;
    sigwait(&stopSignals, &signal);
}

} // namespace

int main(int argc, char** argv) {
    std::optional<ServerOptions> options = ParseArguments({argv + 1, argv + argc});
    if (!options) {
        std::fputs(Usage, stderr);
        return 2;
    }
    try {
        // Follows the running binary, so the assets are found from any working directory.
        options->assets = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
        ServeUntilStopped(*options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "sorrelwick-server: %s\n", error.what());
        return 1;
    }
}
