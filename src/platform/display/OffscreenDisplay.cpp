/*
 * Stands in for a window by holding a size and a clipboard in memory.
 */
#include "platform/display/OffscreenDisplay.h"

#include "platform/canvas/CanvasSystem.h"

namespace sorrelwick {

OffscreenDisplay& OffscreenDisplay::Install(int width, int height) {
    // Installed before it is resized, so it is already the run's display when the canvases are
    // fitted.
    OffscreenDisplay& display = RunState::Install<IDisplay>(std::make_unique<OffscreenDisplay>());
    display.Resize(width, height);
    return display;
}

void OffscreenDisplay::Resize(int width, int height) {
    m_size = {static_cast<float>(width), static_cast<float>(height)};
    CanvasSystem::Current().FitToScreen();
}

} // namespace sorrelwick
