/*
 * Converts between the display's real pixels and the fixed-width screen that the game sees. Each
 * query looks up the run's display afresh, and installs an offscreen one if there is none.
 * Pictures come from the compositor's snapshots, at scale 1 for ReadPixels and at the real scale
 * for Capture.
 */
#include "platform/display/Screen.h"

#include "platform/canvas/Compositor.h"
#include "platform/display/OffscreenDisplay.h"

#include <algorithm>
#include <cmath>

namespace sorrelwick {
namespace {

// Kept in RunState, so a cleared run forgets its safe area.
struct Notch {
    std::optional<Rect> safeArea;
};

IDisplay& Display() {
    IDisplay* installed = RunState::Find<IDisplay>();
    return installed ? *installed : OffscreenDisplay::Install();
}

} // namespace

int Screen::Height() {
    // A display of 720 by 1280 has a scale of 2/3, which makes the screen 1920 high.
    return static_cast<int>(std::lround(Display().PixelSize().y / PixelScale()));
}

Vector2 Screen::Size() {
    return {Width(), static_cast<float>(Height())};
}

float Screen::PixelScale() {
    return Display().PixelSize().x / Width();
}

Rect Screen::SafeArea() {
    return RunState::Get<Notch>().safeArea.value_or(Rect::FromCorners({}, Size()));
}

void Screen::SetSafeArea(Rect area) {
    RunState::Get<Notch>().safeArea = area;
}

float Screen::Dpi() {
    return Display().Dpi() / PixelScale();
}

int Screen::RefreshRate() {
    return Display().RefreshRate();
}

std::string Screen::Clipboard() {
    return Display().Clipboard();
}

void Screen::SetClipboard(const std::string& text) {
    Display().SetClipboard(text);
}

std::shared_ptr<Texture> Screen::ReadPixels(Rect area) {
    const auto screen = Compositor::Current().Snapshot(1);
    const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
    // The area counts y upwards and texture rows run downwards. On a screen 1920 high, an area at
    // y 100 with height 50 covers rows 1770 to 1820.
    const int bottom = screen->Height() - whole(area.y);
    const PixelRect wanted{whole(area.x), bottom - whole(area.height), whole(area.x) + whole(area.width),
                           bottom};

    // What lies off the screen stays black.
    auto part = std::make_shared<Texture>(wanted.Width(), wanted.Height(), Color32{});
    const PixelRect seen = wanted.Intersection(screen->Bounds());
    const auto target = part->Edit();
    // The emptiness check is needed as well: an area beside the screen can still span rows, yet
    // has no width to copy.
    for (int y = seen.top; !seen.IsEmpty() && y < seen.bottom; ++y)
        std::copy_n(&screen->Pixels()[y * screen->Width() + seen.left], seen.Width(),
                    &target[(y - wanted.top) * wanted.Width() + seen.left - wanted.left]);
    return part;
}

std::shared_ptr<Texture> Screen::Capture() {
    return Compositor::Current().Snapshot(PixelScale());
}

} // namespace sorrelwick
