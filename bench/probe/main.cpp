#include "probe/Probe.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <map>

/// sorrelwick-probe SCENARIO [LAUNCH_TIME]: plays one scenario with the data folder and the server that the
/// game would use, and prints its figures.
int main(int argc, char** argv) {
    using namespace sorrelwick::bench;
    const double launchTime = argc > 2 ? std::atof(argv[2]) : WallSeconds();
    const std::map<std::string_view, std::function<void()>> scenarios{
        {"first-visit", PayFirstVisit},       {"return", [launchTime] { MeasureReturn(launchTime); }},
        {"still-screen", MeasureStillScreen}, {"main-screen", MeasureMainScreen},
        {"windows", MeasureWindows},          {"long-session", MeasureLongSession}};

    const auto scenario = scenarios.find(argc > 1 ? argv[1] : "");
    if (scenario == scenarios.end()) {
        std::fputs("usage: sorrelwick-probe SCENARIO [LAUNCH_TIME]\n", stderr);
        return EXIT_FAILURE;
    }
    try {
        scenario->second();
        Report("peak_MiB", PeakResidentMebibytes());
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "sorrelwick-probe: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
