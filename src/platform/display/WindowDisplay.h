#pragma once

#include <string>

namespace sorrelwick {

struct WindowOptions {
    std::string title;
    /// Zero picks the largest portrait window that fits the desktop.
    int width = 0, height = 0;
};

/// Opens the desktop window as the display of this run. From then on it feeds `Input` and shows each frame
/// that differs from the last. Minimising it pauses the application; closing it, SIGINT and SIGTERM quit.
///
/// Throws one clear error when there is no desktop or no Chinese font.
void OpenWindowDisplay(const WindowOptions& options);

} // namespace sorrelwick
