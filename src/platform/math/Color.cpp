/*
 * Turns text into float channels and float channels into bytes. `Parse` swaps a known name for its
 * hex form first, so names and hex digits share one path.
 */
#include "platform/math/Color.h"

#include "platform/math/Vector.h"

#include <charconv>
#include <utility>

namespace sorrelwick {
namespace {

constexpr std::pair<std::string_view, std::string_view> NamedColors[] = {
    {"black", "#000"},     {"white", "#FFF"},      {"red", "#F00"},       {"green", "#008000"},
    {"blue", "#00F"},      {"yellow", "#FF0"},     {"cyan", "#0FF"},      {"magenta", "#F0F"},
    {"orange", "#FFA500"}, {"purple", "#800080"},  {"brown", "#A52A2A"},  {"grey", "#808080"},
    {"gray", "#808080"},   {"clear", "#00000000"}, {"silver", "#C0C0C0"}, {"lime", "#0F0"},
};

std::uint8_t ToByte(float channel) {
    // The cast drops the fraction, so adding a half rounds to nearest: 0.5 gives 128.
    return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f);
}

} // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    // Names match exactly: "Red" stays as it is and fails the '#' test below.
    for (const auto& [name, hex] : NamedColors)
        if (text == name)
            text = hex;
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7 && text.size() != 9))
        return std::nullopt;
    text.remove_prefix(1);

    // Short form has one digit a channel, divided by 15; long form has two, divided by 255. "F"
    // and "FF" both give 1.
    const std::size_t digits = text.size() == 3 ? 1 : 2;
    Color color;
    for (float* channel : {&color.r, &color.g, &color.b, &color.a}) {
        // Without alpha digits the text runs out here, and alpha keeps its default of 1.
        if (text.empty())
            break;
        unsigned value = 0;
        // Parsing must consume every digit: "1G" stops after the "1" and is refused.
        if (std::from_chars(text.data(), text.data() + digits, value, 16).ptr != text.data() + digits)
            return std::nullopt;
        *channel = static_cast<float>(value) / (digits == 1 ? 15 : 255);
        text.remove_prefix(digits);
    }
    return color;
}

Color32 Color::ToColor32() const {
    return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
}

} // namespace sorrelwick
