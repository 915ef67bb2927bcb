#pragma once

#include "platform/display/Display.h"

namespace sorrelwick {

/// A display that shows nothing, for tests. No frame is drawn until `Screen::Capture` asks for one.
class OffscreenDisplay final : public IDisplay {
public:
    /// Makes a new one the display of this run.
    static OffscreenDisplay& Install(int width = 1080, int height = 1920);

    void Resize(int width, int height);

    Vector2 PixelSize() const override { return m_size; }
    /// That of a phone 2.7 inches wide.
    float Dpi() const override { return m_size.x / 2.7f; }
    int RefreshRate() const override { return 60; }
    std::string Clipboard() const override { return m_clipboard; }
    void SetClipboard(const std::string& text) override { m_clipboard = text; }

private:
    Vector2 m_size;
    std::string m_clipboard;
};

} // namespace sorrelwick
