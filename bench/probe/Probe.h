#pragma once

#include <string_view>

namespace sorrelwick::bench {

/// Starts the game as its `main` does, in a window of 540 x 960 that is drawn in software. Without a desktop
/// the window is one of SDL's dummy driver.
void StartGame();

/// Prints a result for the benchmark that started this process.
void Report(std::string_view name, double value);

double WallSeconds();
/// Of all the process's threads.
double ProcessCpuSeconds();
double ThreadCpuSeconds();

/// Shared libraries and mapped fonts included.
double ResidentMebibytes();
double PeakResidentMebibytes();

/// The scenarios on the real clock, in which nobody touches the game. `launchTime` is in `WallSeconds`.
void MeasureReturn(double launchTime);
void MeasureStillScreen();

/// The scenarios that a scripted player plays, on a stepped clock.
void PayFirstVisit();
void MeasureMainScreen();
void MeasureWindows();
void MeasureLongSession();

} // namespace sorrelwick::bench
