#include "art/Process.h"
#include "platform/loop/Clock.h"
#include "platform/storage/Files.h"
#include "server/LocalServer.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <sstream>

namespace sorrelwick::bench {
namespace {

/// The quiz then has no ticker, and nothing on its screen moves.
constexpr auto WithoutRewards = R"({"remote": {"IsOpenFullModule": 0}})";

/// A new installation of the game, and a local server for it. The game runs as another process, so that the
/// time and the memory which it reports are its own.
class Installation {
public:
    /// `switches` is JSON, laid over the server's configuration.
    explicit Installation(const char* switches) {
        m_server.Configure(switches);
        Files::WriteAtomically(m_folder / "sorrelwick/settings.json",
                               fmt::format(R"({{"gameServer": "{0}", "configServer": "{0}",
                                               "downloadUrl": "{0}/download/", "webHost": "{0}/"}})",
                                           m_server.Address()));
    }

    /// Sound is mixed as for real speakers, and thrown away.
    pack::ProcessResult Play(const char* scenario) const {
        return pack::RunProcess({"env", "XDG_DATA_HOME=" + m_folder.Path(), "ALSOFT_DRIVERS=null",
                                 PROBE_PROGRAM, scenario, std::to_string(SystemClock().MonotonicSeconds())},
                                {});
    }

private:
    test::TempFolder m_folder;
    server::LocalServer m_server{{.assets = ASSETS_FOLDER, .data = m_folder / "server", .seed = 1}};
};

/// Takes the lines "figure NAME VALUE" from among the game's log.
void ReadFigures(const std::string& output, benchmark::UserCounters& figures) {
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        std::string tag, name;
        double value = 0;
        if (std::istringstream(line) >> tag >> name >> value && tag == "figure")
            figures[name] = value;
    }
}

/// Plays the scenarios of bench/probe/ in turn on one installation. The counters are the last one's figures.
void Game(benchmark::State& state, std::initializer_list<const char*> scenarios,
          const char* switches = "{}") {
    const Installation installation(switches);
    pack::ProcessResult run;
    for (auto _ : state) {
        for (const char* scenario : scenarios) {
            run = installation.Play(scenario);
            if (!run.succeeded)
                return state.SkipWithError(run.errors.c_str());
        }
    }
    ReadFigures(run.output, state.counters);
}

void Once(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(1)->Unit(benchmark::kSecond);
}

BENCHMARK_CAPTURE(Game, Start, {"first-visit", "return"})->Apply(Once);
BENCHMARK_CAPTURE(Game, StillScreen, {"first-visit", "still-screen"}, WithoutRewards)->Apply(Once);
BENCHMARK_CAPTURE(Game, MainScreen, {"main-screen"})->Apply(Once);
BENCHMARK_CAPTURE(Game, Windows, {"windows"})->Apply(Once);
BENCHMARK_CAPTURE(Game, LongSession, {"long-session"})->Apply(Once);

} // namespace
} // namespace sorrelwick::bench
