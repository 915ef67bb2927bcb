/*
 * Finds installed fonts through fontconfig and measures and draws single characters with SDL_ttf.
 * Font::Get asks the FontLibrary in RunState, which owns the opened fonts. Advance and Render
 * answer from the caches in Face; on a miss, Provider picks the font that has the character and
 * that font's Face does the work. An SDL_ttf handle carries its size and style as state, so
 * Measure and Draw both go through Select first.
 */
#include "platform/text/Font.h"

#include "platform/core/RunState.h"
#include "platform/render/LibraryHandle.h"
#include "platform/render/PixelMath.h"
#include "platform/render/Resample.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace sorrelwick {
namespace {

// Open compares these with the family that fontconfig reports, so they must match it except for
// case.
constexpr char GameFamily[] = "Noto Sans CJK SC";
constexpr char EmojiFamily[] = "Noto Color Emoji";

/// Sizes are asked for in quarters of a pixel.
constexpr int StepsPerPixel = 4;
/// Advances are measured at this size, where rounding does not show, and hold for every other.
constexpr int MeasuringSize = 1000;
// In font sizes: at 40 pixels an emoji moves the pen by 46.
constexpr float EmojiAdvance = 1.15f;
/// A face forgets its glyphs when they come to this many pixels.
constexpr std::size_t GlyphBudget = 512 * 1024;

/// Control characters, joiners and variation selectors.
bool IsInvisible(char32_t c) {
    // These keep an empty cache entry with no width and no ink. A tab falls in this range too, but
    // Advance handles it earlier.
    return c < U' ' || (c >= 0x200B && c <= 0x200F) || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF;
}

/// Cuts a rendered character, whose pen is at that pixel of the surface, to its ink.
Glyph CutOut(const SDL_Surface& surface, int penX, int baseline) {
    // The pitch counts bytes and can exceed the row's visible pixels, hence the division by the
    // four bytes of a pixel.
    const auto at = [&](int x, int y) {
        return static_cast<const Pixel*>(surface.pixels)[y * surface.pitch / 4 + x];
    };
    // Starts inside out, so the first inked pixel sets the box and a surface without ink leaves it
    // empty.
    PixelRect ink{surface.w, surface.h, 0, 0};
    for (int y = 0; y < surface.h; ++y)
        for (int x = 0; x < surface.w; ++x)
            if (detail::AlphaOf(at(x, y)))
                ink = ink.Union({x, y, x + 1, y + 1});
    if (ink.IsEmpty())
        return {};

    Glyph glyph{{ink.left - penX, ink.top - baseline, ink.right - penX, ink.bottom - baseline}};
    glyph.pixels.reserve(static_cast<std::size_t>(ink.Width()) * ink.Height());
    // SDL_ttf leaves colours unmultiplied. Making the pixel opaque and then fading it by its own
    // alpha gives the premultiplied form.
    for (int y = ink.top; y < ink.bottom; ++y)
        for (int x = ink.left; x < ink.right; ++x)
            glyph.pixels.push_back(detail::Faded(at(x, y) | 0xFF000000, detail::AlphaOf(at(x, y))));
    return glyph;
}

/// Emoji come at one size only. This scales one to sit among ideographs of the size wanted.
Glyph FitEmoji(const Glyph& emoji, float size) {
    if (emoji.box.IsEmpty())
        return {};
    // The longer side becomes the size asked for. A 100 by 80 emoji at size 40 is scaled by 0.4 to
    // 40 by 32, with its left at (46 - 40) / 2 = 3 and its top at -15.2 - 16, rounded to -31.
    const float scale = size / std::max(emoji.box.Width(), emoji.box.Height());
    const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
    // A very narrow or flat emoji keeps at least one pixel each way.
    const int width = std::max(1, whole(emoji.box.Width() * scale));
    const int height = std::max(1, whole(emoji.box.Height() * scale));
    const int left = whole((size * EmojiAdvance - width) / 2);
    const int top = whole(-0.38f * size - height / 2.f);
    const PixelRect all{0, 0, emoji.box.Width(), emoji.box.Height()};
    return {{left, top, left + width, top + height},
            Resample(emoji.pixels.data(), all.right, all, width, height),
            true};
}

} // namespace

// An open font file with the size it is set to. The caches serve the Font that was asked, so they
// also hold results that came from a fallback or the emoji font.
struct Font::Face {
    LibraryHandle<TTF_Font, TTF_CloseFont> handle;
    bool isEmoji = false;
    // The size last selected, in quarter pixels. Zero matches no request, so the first Select sets
    // it.
    int steps = 0;
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<std::uint64_t, Glyph> glyphs;
    std::size_t glyphPixels = 0;

    void Select(int wantedSteps, bool isItalic) {
        if (isEmoji)
            return;
        // At 72 dots per inch a point is one pixel, so at 18 it is a quarter: 50 steps give 12.5
        // pixels.
        if (std::exchange(steps, wantedSteps) != wantedSteps)
            TTF_SetFontSizeDPI(handle.get(), steps, 72 / StepsPerPixel, 72 / StepsPerPixel);
        TTF_SetFontStyle(handle.get(), isItalic ? TTF_STYLE_ITALIC : TTF_STYLE_NORMAL);
    }

    // An advance of 500 at the measuring size is kept as 0.5. Italics share the upright advance.
    // If SDL_ttf reports no metrics, the width stays zero.
    float Measure(char32_t character) {
        Select(MeasuringSize * StepsPerPixel, false);
        int advance = 0;
        TTF_GlyphMetrics32(handle.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
        return isEmoji ? EmojiAdvance : static_cast<float>(advance) / MeasuringSize;
    }

    Glyph Draw(char32_t character, int wantedSteps, bool isItalic) {
        Select(wantedSteps, isItalic);
        const LibraryHandle<SDL_Surface, SDL_FreeSurface> surface(
            TTF_RenderGlyph32_Blended(handle.get(), character, {255, 255, 255, 255}));
        if (!surface)
            return {};
        int left = 0, top = 0;
        TTF_GlyphMetrics32(handle.get(), character, &left, nullptr, nullptr, &top, nullptr);
        // SDL_ttf moves the picture right when ink lies left of the pen, and down when it rises
        // above the ascent. With a left of -3, a top of 30 and an ascent of 28, the pen is at
        // column 3 and the baseline at row 30.
        Glyph glyph = CutOut(*surface, std::max(-left, 0), std::max(top, TTF_FontAscent(handle.get())));
        return isEmoji ? FitEmoji(glyph, static_cast<float>(wantedSteps) / StepsPerPixel) : glyph;
    }
};

/// Finds font files, and keeps each open once it is used.
class FontLibrary {
public:
    FontLibrary() {
        if (TTF_Init() != 0)
            throw std::runtime_error(std::string("Cannot draw text: ") + TTF_GetError());
    }

    ~FontLibrary() {
        // Fonts must close before SDL_ttf shuts down, and members would be destroyed only after
        // this body.
        m_opened.clear();
        TTF_Quit();
    }

    Font& Get(const std::string& family, bool isBold) {
        auto& known = m_known[isBold];
        if (const auto found = known.find(family); found != known.end())
            return *found->second;

        // A named family first needs the game's font, which has no fallback itself. That ends the
        // recursion after one step.
        Font* fallback = family.empty() ? nullptr : &Get({}, isBold);
        Font* font = Open(family.empty() ? GameFamily : family.c_str(), isBold, fallback);
        if (!font && !fallback)
            throw std::runtime_error("The font " + std::string(GameFamily) +
                                     " is missing: install the package fonts-noto-cjk.");
        // An unknown family is remembered as the fallback, so fontconfig is not asked again.
        return *(known[family] = font ? font : fallback);
    }

    /// Null when it is not installed.
    Font* Emoji() {
        if (!m_emoji) {
            m_emoji = Open(EmojiFamily, false, nullptr);
            if (*m_emoji)
                (*m_emoji)->m_face->isEmoji = true;
        }
        return *m_emoji;
    }

private:
    Font* Open(const char* family, bool isBold, Font* fallback) {
        using Pattern = LibraryHandle<FcPattern, FcPatternDestroy>;
        const Pattern wanted(FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, FC_WEIGHT,
                                            FcTypeInteger, isBold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR,
                                            nullptr));
        FcDefaultSubstitute(wanted.get());
        FcResult result;
        const Pattern match(FcFontMatch(m_config.get(), wanted.get(), &result));

        // The best match is offered even when it is of another family.
        FcChar8 *name = nullptr, *file = nullptr;
        int index = 0;
        // Only the first family name of the match is compared, ignoring case.
        if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &name) != FcResultMatch ||
            FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8*>(family)) != 0 ||
            FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
            return nullptr;
        FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
        // The map, the emoji entry and the fallbacks hold plain pointers. They survive growth of
        // the vector because each font has its own allocation.
        return m_opened.emplace_back(new Font(reinterpret_cast<const char*>(file), index, fallback)).get();
    }

    LibraryHandle<FcConfig, FcConfigDestroy> m_config{FcInitLoadConfigAndFonts()};
    std::vector<std::unique_ptr<Font>> m_opened;
    /// By family: the regular ones, then the bold.
    std::map<std::string, Font*> m_known[2];
    // Unset means not looked for yet; null means looked for and not found.
    std::optional<Font*> m_emoji;
};

Font& Font::Get(const std::string& family, bool isBold) {
    return RunState::Get<FontLibrary>().Get(family, isBold);
}

Font::Font(const std::string& file, int index, Font* fallback) : m_face(new Face), m_fallback(fallback) {
    // Emoji stay at this opening size, as Select skips them; other faces are resized before use.
    m_face->handle.reset(TTF_OpenFontIndex(file.c_str(), 16, index));
    if (!m_face->handle)
        throw std::runtime_error("Cannot open the font " + file + ": " + TTF_GetError());
    // Light hinting sharpens horizontal strokes and leaves the widths alone.
    TTF_SetFontHinting(m_face->handle.get(), TTF_HINTING_LIGHT);
}

// Defined here because destroying the unique_ptr needs the complete Face.
Font::~Font() = default;

float Font::Advance(char32_t character) {
    if (character == U'\t')
        return 4 * Advance(U' ');
    const auto [entry, isNew] = m_face->advances.try_emplace(character, 0.f);
    if (isNew && !IsInvisible(character))
        entry->second = Provider(character).m_face->Measure(character);
    return entry->second;
}

const Glyph& Font::Render(char32_t character, float size, bool isItalic) {
    // Clearing comes before the lookup, so the reference returned below stays good until the next
    // call. The total can pass the budget by one glyph.
    if (m_face->glyphPixels > GlyphBudget) {
        m_face->glyphs.clear();
        m_face->glyphPixels = 0;
    }
    // Rounds to the nearest quarter: 12.3 pixels give 49 steps, which is 12.25.
    const int steps = static_cast<int>(std::clamp<float>(size, 1, MeasuringSize) * StepsPerPixel + 0.5f);
    // The character fills the high half of the key, with the steps above the italic bit in the low
    // half. 49 steps in italics make 99 there.
    const auto [entry, isNew] =
        m_face->glyphs.try_emplace(std::uint64_t{character} << 32 | steps << 1 | isItalic);
    if (isNew && !IsInvisible(character)) {
        entry->second = Provider(character).m_face->Draw(character, steps, isItalic);
        m_face->glyphPixels += entry->second.pixels.size();
    }
    return entry->second;
}

// Tries this font, then its fallback, then the emoji font. If none has the character, the last
// font in the chain draws it anyway.
Font& Font::Provider(char32_t character) {
    const auto has = [character](const Font& font) {
        return TTF_GlyphIsProvided32(font.m_face->handle.get(), character);
    };
    if (has(*this))
        return *this;
    if (m_fallback)
        return m_fallback->Provider(character);
    Font* emoji = RunState::Get<FontLibrary>().Emoji();
    return emoji && has(*emoji) ? *emoji : *this;
}

} // namespace sorrelwick
