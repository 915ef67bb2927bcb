/*
 * Replaces emoji addresses in an SVG by pictures embedded in its text. For each address
 * InlineEmoji has RenderGlyph draw the character with the installed colour font, EncodePng turns
 * the surface into PNG bytes, and these go back into the SVG as a base64 data address. An empty
 * PNG means that there is no glyph, which InlineEmoji reports at the line of the address.
 */
#include "art/Emoji.h"

#include "Text.h"
#include "art/Process.h"
#include "kernel/crypto/Encrypt.h"
#include "platform/core/ScopeExit.h"
#include "platform/core/Utf8.h"

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fmt/format.h>

#include <memory>
#include <mutex>

namespace sorrelwick::pack {
namespace {

constexpr std::string_view Family = "Noto Color Emoji";
constexpr std::string_view Scheme = "emoji:";

// fc-list prints one path per line, and the first will do. No output at all means that the font is
// missing.
std::string FindFont() {
    const std::string files = RunProcess({"fc-list", "--format=%{file}\n", std::string(Family)}, "").output;
    if (files.empty())
        throw std::runtime_error(fmt::format("the font {} is not installed", Family));
    return std::string(Words(files, "\n").front());
}

std::string EncodePng(SDL_Surface& surface) {
    // SDL writes into this fixed block and cannot enlarge it, so it has to be big enough from the
    // start. The stream's position after saving is the true length of the PNG.
    std::string png(2 * surface.pitch * surface.h, '\0'); // Even noise takes far less.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(SDL_RWFromMem(png.data(), png.size()),
                                                                    SDL_RWclose);
    if (IMG_SavePNG_RW(&surface, stream.get(), false) != 0)
        throw std::runtime_error(IMG_GetError());
    png.resize(SDL_RWtell(stream.get()));
    return png;
}

/// Empty when the font has no such glyph.
std::string RenderGlyph(const std::string& emoji) {
    // TTF_Init and TTF_Quit act on the whole process, so one thread at a time goes through here.
    // Locals are destroyed in reverse: the font is closed before TTF_Quit, and the lock is let go
    // last.
    static std::mutex fontLibrary;
    const std::scoped_lock lock(fontLibrary);
    TTF_Init();
    const ScopeExit quit(&TTF_Quit);
    const std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font(TTF_OpenFont(FindFont().c_str(), 0),
                                                                   TTF_CloseFont);
    if (!font)
        throw std::runtime_error(TTF_GetError());
    // Only the first character is looked up, since an emoji may be a sequence of several.
    std::string_view characters = emoji;
    if (emoji.empty() || !TTF_GlyphIsProvided32(font.get(), utf8::PopFront(characters)))
        return {};
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> glyph(
        TTF_RenderUTF8_Blended(font.get(), emoji.c_str(), {0, 0, 0, SDL_ALPHA_OPAQUE}), SDL_FreeSurface);
    return glyph ? EncodePng(*glyph) : "";
}

} // namespace

std::string InlineEmoji(const SourceFile& svg) {
    const std::string lead = fmt::format("href=\"{}", Scheme);
    std::string text = svg.text;
    // The search runs over the unchanged source, so `at` still gives the right line after earlier
    // replacements have made `text` longer.
    for (std::size_t at = svg.text.find(lead); at != std::string::npos; at = svg.text.find(lead, at + 1)) {
        const std::size_t start = at + lead.size();
        const std::string emoji = svg.text.substr(start, svg.text.find('"', start) - start);
        const std::string png = RenderGlyph(emoji);
        if (png.empty())
            throw ContentError(svg.At(at), fmt::format("\"{}\" is not an emoji", emoji));
        // The closing quote is part of what is replaced; without it, an emoji that begins a longer
        // sequence would also match inside that sequence.
        text = Fill(text, fmt::format("href=\"data:image/png;base64,{}\"", Encrypt::Base64(png)),
                    lead + emoji + '"');
    }
    return text;
}

} // namespace sorrelwick::pack
