#pragma once

#include "platform/display/WindowDisplay.h"

namespace sorrelwick {

/// Readies the game as a desktop program, up to its first frame: the settings, the window, the speakers, the
/// stand-ins for the phone's SDKs, and the start-up scene. The caller owns the `Application` and runs it.
///
/// Throws one clear error when the window or the settings cannot be had.
void StartDesktopGame(const WindowOptions& window);

} // namespace sorrelwick
