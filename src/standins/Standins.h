#pragma once

namespace sorrelwick::standins {

/// Puts the desktop's doubles in the place of the phone's SDKs. Call it once in every run, before the game
/// starts. None of them sends anything off the machine.
void InstallStandins();

} // namespace sorrelwick::standins
