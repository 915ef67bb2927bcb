#pragma once

#include "platform/math/Rect.h"

#include <memory>
#include <string>

namespace sorrelwick {

class Texture;

/// The screen as the game sees it: always 1080 pixels wide, as tall as the display's shape makes it, with
/// (0, 0) at the bottom left. Input arrives in these pixels; only drawing knows the display's real ones.
class Screen {
public:
    static constexpr int Width() { return 1080; }
    static int Height();
    static Vector2 Size();
    /// Real pixels to one of the screen's.
    static float PixelScale();

    /// The part that no notch or system bar covers: all of it, until one is set.
    static Rect SafeArea();
    static void SetSafeArea(Rect area);

    /// The screen's pixels to the inch.
    static float Dpi();
    static int RefreshRate();

    static std::string Clipboard();
    static void SetClipboard(const std::string& text);

    /// An opaque picture of a part of the screen as it stands now, one texel to each of the screen's pixels.
    static std::shared_ptr<Texture> ReadPixels(Rect area);
    /// A picture of the whole screen at the display's real resolution.
    static std::shared_ptr<Texture> Capture();
};

} // namespace sorrelwick
