#pragma once

#include "platform/render/Texture.h"

namespace sorrelwick {

/// The picture of a character, cut to its ink.
struct Glyph {
    /// From the pen on the baseline.
    PixelRect box;
    /// White, unless the glyph has colours of its own.
    std::vector<Pixel> pixels;
    bool isColored = false;
};

/// One weight of an installed font family. What it lacks comes from the game's own font or the emoji font.
class Font {
public:
    /// An empty or unknown family is the game's own. Throws when no Chinese font is installed.
    static Font& Get(const std::string& family = {}, bool isBold = false);

    /// How far a character moves the pen, in font sizes.
    float Advance(char32_t character);
    /// `size` is in pixels. The glyph is good until the next call.
    const Glyph& Render(char32_t character, float size, bool isItalic);

    ~Font();

private:
    friend class FontLibrary;
    struct Face;

    Font(const std::string& file, int index, Font* fallback);
    /// The font that draws the character.
    Font& Provider(char32_t character);

    std::unique_ptr<Face> m_face;
    Font* m_fallback;
};

} // namespace sorrelwick
