/*
 * Fades, blends and mixes pixels with integers, alpha in the top byte and then red, green and
 * blue. Channels are handled in pairs with eight spare bits above each, so one multiplication
 * serves several without carrying over. Blending relies on premultiplied input, in which no colour
 * channel exceeds alpha.
 */
#pragma once

#include "platform/render/Texture.h"

#include <cstring>

/// Arithmetic on premultiplied pixels, one at a time or four at once.
namespace sorrelwick::detail {

constexpr unsigned AlphaOf(Pixel pixel) {
    return pixel >> 24;
}

// Nothing is masked: a channel above 255 would spill into its neighbour.
constexpr Pixel Pack(unsigned a, unsigned r, unsigned g, unsigned b) {
    return a << 24 | r << 16 | g << 8 | b;
}

/// Every channel times `factor` / 255, rounded.
constexpr Pixel Faded(Pixel pixel, unsigned factor) {
    const auto fade = [factor](Pixel pair) {
        // Adding 128 and then the high byte gives a rounded division by 255 without dividing: 200
        // * 128 = 25600 becomes 25728, then 25828, and 25828 >> 8 = 100. The largest sum, 65407,
        // still fits 16 bits.
        pair = (pair & 0x00FF00FF) * factor + 0x00800080;
        return (pair + (pair >> 8 & 0x00FF00FF)) >> 8 & 0x00FF00FF;
    };
    return fade(pixel) | fade(pixel >> 8) << 8;
}

constexpr Pixel Over(Pixel above, Pixel below) {
    // A plain sum cannot carry: with alpha 128 above, its channels are at most 128 and those below
    // fade to at most 127.
    return above + Faded(below, 255 - AlphaOf(above));
}

constexpr Pixel Premultiplied(Color32 color) {
    return Faded(Pack(255, color.r, color.g, color.b), color.a);
}

constexpr Color32 Straight(Pixel pixel) {
    const unsigned alpha = AlphaOf(pixel);
    const auto channel = [=](int shift) {
        // Half of alpha is added to round: 64 at alpha 128 gives 128. Alpha 0 gives black instead
        // of a division by zero.
        return static_cast<std::uint8_t>(alpha ? ((pixel >> shift & 255) * 255 + alpha / 2) / alpha : 0);
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

constexpr Pixel Greyed(Pixel pixel) {
    // The weights add up to 256, so white stays 255 and grey never exceeds the largest channel,
    // nor therefore alpha.
    const unsigned grey = ((pixel >> 16 & 255) * 77 + (pixel >> 8 & 255) * 150 + (pixel & 255) * 29) >> 8;
    return Pack(AlphaOf(pixel), grey, grey, grey);
}

using Pixel4 = Pixel __attribute__((vector_size(16)));
/// Two channels of each of four pixels, with room to multiply.
using Channels = std::uint16_t __attribute__((vector_size(16)));

inline Pixel4 Load4(const Pixel* pixels) {
    Pixel4 loaded;
    // Copying bytes lets `pixels` have any alignment, which a vector pointer would not.
    std::memcpy(&loaded, pixels, sizeof loaded);
    return loaded;
}

inline void Store4(Pixel* pixels, Pixel4 value) {
    std::memcpy(pixels, &value, sizeof value);
}

inline Channels BlueRed(Pixel4 pixels) {
    return Channels(pixels) & 255;
}

inline Channels GreenAlpha(Pixel4 pixels) {
    return Channels(pixels) >> 8;
}

/// Each channel times the same channel of `factors` / 255.
inline Pixel4 Multiplied(Pixel4 pixels, Channels blueRed, Channels greenAlpha) {
    // The same rounded division as in `Faded`, on eight lanes of 16 bits.
    const auto divide = [](Channels product) { return (product + 128 + ((product + 128) >> 8)) >> 8; };
    return Pixel4(divide(BlueRed(pixels) * blueRed) | divide(GreenAlpha(pixels) * greenAlpha) << 8);
}

inline Pixel4 Over(Pixel4 above, Pixel4 below) {
    const Pixel4 rest = ~above >> 24;
    // Puts 255 minus alpha into both halves of each pixel, one for each channel of a pair.
    const auto factor = Channels(rest | rest << 16);
    return above + Multiplied(below, factor, factor);
}

/// `weights` run from 0, for all of `from`, to 255.
inline Pixel4 Mixed(Pixel4 from, Pixel4 to, Pixel4 weights) {
    const auto weight = Channels(weights | weights << 16);
    const auto mix = [weight](Channels a, Channels b) {
        // Divides by 256, so weight 64 from 0 to 200 gives 50, while weight 255 still leaves 1/256
        // of `from`.
        return (a * (256 - weight) + b * weight + 128) >> 8;
    };
    return Pixel4(mix(BlueRed(from), BlueRed(to)) | mix(GreenAlpha(from), GreenAlpha(to)) << 8);
}

} // namespace sorrelwick::detail
