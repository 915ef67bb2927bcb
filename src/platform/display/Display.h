#pragma once

#include "platform/math/Vector.h"

#include <string>

namespace sorrelwick {

/// What the game is shown on. Game code asks `Screen`; a run that installs no display gets an offscreen one.
class IDisplay {
public:
    virtual ~IDisplay() = default;

    /// In real pixels.
    virtual Vector2 PixelSize() const = 0;
    /// Real pixels to the inch.
    virtual float Dpi() const = 0;
    virtual int RefreshRate() const = 0;

    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(const std::string& text) = 0;
};

} // namespace sorrelwick
