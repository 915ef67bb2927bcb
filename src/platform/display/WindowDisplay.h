#pragma once

#include <string>

namespace sorrelwick {

enum class Drawing {
    Automatic, ///< on the graphics card if there is one: OpenGL emulated on the CPU is far slower than
               ///< software
    Software,
    Gpu
};

struct WindowOptions {
    std::string title;
    /// Zero picks the largest portrait window that fits the desktop.
    int width = 0, height = 0;
    Drawing drawing = Drawing::Automatic;
};

/// Opens the desktop window as the display of this run. From then on it feeds `Input` and shows each frame
/// that differs from the last. Minimising it pauses the application; closing it, SIGINT and SIGTERM quit.
/// A window wider than 9:16 shows the screen between black bars.
///
/// Throws one clear error when there is no desktop or no Chinese font.
void OpenWindowDisplay(const WindowOptions& options);

} // namespace sorrelwick
