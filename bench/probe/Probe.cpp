/*
 * Starts the game for a probe process and gives the scenarios their instruments: wall and CPU
 * clocks, memory figures that the kernel keeps in `/proc/self/status`, and `Report`, which prints
 * results for the parent process to read.
 */
#include "probe/Probe.h"

#include "DesktopGame.h"
#include "platform/loop/Clock.h"

#include <fmt/core.h>

#include <cstdlib>
#include <ctime>
#include <fstream>

namespace sorrelwick::bench {
namespace {

double SecondsOn(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

// `field` includes the colon. A line such as `VmRSS:  204800 kB` gives 200, since `stod` skips the
// blanks and stops at the unit.
double MebibytesOf(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field))
            return std::stod(line.substr(field.size())) / 1024;
    throw std::runtime_error(fmt::format("The system does not tell {}", field));
}

} // namespace

void StartGame() {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("SDL_VIDEODRIVER", "dummy", true);
    StartDesktopGame({"Sorrelwick probe", 540, 960, Drawing::Software});
}

void Report(std::string_view name, double value) {
    // `ReadFigures` splits the line at blanks, so a name must not contain any.
    fmt::print("figure {} {:.4g}\n", name, value);
}

double WallSeconds() {
    return SystemClock().MonotonicSeconds();
}

double ProcessCpuSeconds() {
    return SecondsOn(CLOCK_PROCESS_CPUTIME_ID);
}

double ThreadCpuSeconds() {
    return SecondsOn(CLOCK_THREAD_CPUTIME_ID);
}

double ResidentMebibytes() {
    return MebibytesOf("VmRSS:");
}

double PeakResidentMebibytes() {
    return MebibytesOf("VmHWM:");
}

} // namespace sorrelwick::bench
