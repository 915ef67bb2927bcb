/*
 * Turns SVG files into pictures with rsvg-convert and answers questions about the results. Draw
 * embeds the emoji, runs the converter and turns its complaint into a ContentError. The other
 * functions take the finished PNG and read size and colour type straight from its header, so that
 * a picture is decoded only when it may become a JPEG.
 */
#include "art/Svg.h"

#include "Text.h"
#include "art/Emoji.h"
#include "art/Process.h"
#include "platform/render/Texture.h"

#include <fmt/format.h>

#include <cstdlib>
#include <mutex>

namespace sorrelwick::pack {
namespace {

// A PNG starts with 8 bytes of signature, then 8 of chunk length and type, so the width is at 16
// and the height at 20. One byte of bit depth follows at 24, then the colour type.
constexpr std::size_t PngWidthOffset = 16;
constexpr std::size_t PngHeightOffset = 20;
constexpr std::size_t PngColourTypeOffset = 25;
constexpr char PngTrueColour = 2;
/// Seen side by side at three times the size, a background cannot be told from its PNG.
constexpr int JpegQuality = 92;
constexpr int SlowPicture = 192 * 192;

// The bytes 0, 0, 1, 44 give 1 * 256 + 44 = 300.
int ReadBigEndian(std::string_view bytes, std::size_t offset) {
    int value = 0;
    for (const unsigned char byte : bytes.substr(offset, 4))
        value = value << 8 | byte;
    return value;
}

int LineNamedIn(const std::string& complaint) {
    constexpr std::string_view Lead = " on line ";
    const std::size_t at = complaint.find(Lead);
    return at == std::string::npos ? 1 : std::atoi(complaint.c_str() + at + Lead.size());
}

std::string Draw(const SourceFile& svg, const char* zoom) {
    ProcessResult result = RunProcess({"rsvg-convert", "--format=png", "--zoom", zoom}, InlineEmoji(svg));
    if (!result.succeeded) {
        const std::string complaint = result.errors.substr(0, result.errors.find('\n'));
        throw ContentError({svg.path, LineNamedIn(complaint)}, "cannot be drawn: " + complaint);
    }
    // A member of a local is not moved by a plain return, so the move spares a copy of the
    // picture.
    return std::move(result.output);
}

} // namespace

std::string Rasterise(const SourceFile& svg) {
    return Draw(svg, "1");
}

std::string RasteriseAtHalfSize(const SourceFile& svg) {
    return Draw(svg, "0.5");
}

// The area counts, not the sides: 96x384 has exactly 36864 pixels and qualifies, while 193x192 has
// more but an odd width.
bool IsWorthHalving(std::string_view png) {
    const int width = ReadBigEndian(png, PngWidthOffset);
    const int height = ReadBigEndian(png, PngHeightOffset);
    return width * height >= SlowPicture && width % 2 == 0 && height % 2 == 0;
}

std::string CompressOpaque(std::string png) {
    // The header settles most cases before the lock is taken; the length test keeps the index
    // within the string.
    if (png.size() <= PngColourTypeOffset || png[PngColourTypeOffset] != PngTrueColour)
        return png;
    // SDL keeps one list of pixel formats for every thread. Pictures are packed in parallel, but only the few
    // opaque ones come here, so converting one at a time costs nothing and keeps each use of that list in
    // order.
    static std::mutex s_oneAtATime;
    const std::lock_guard lock(s_oneAtATime);
    const auto picture = Texture::Decode(png);
    // A picture that cannot be decoded, or proves not to be opaque, stays a PNG.
    return picture && picture->IsOpaque() ? picture->EncodeJpeg(JpegQuality) : png;
}

std::optional<std::array<int, 4>> ReadBorder(const SourceFile& svg, std::string_view png) {
    constexpr std::string_view Attribute = "data-border=";
    const std::size_t at = svg.text.find(Attribute);
    if (at == std::string::npos)
        return std::nullopt;

    // The view begins at the opening quote. For "4 8 4 8" the closing one is at index 8, so 7
    // characters are taken from index 1.
    const std::string_view quoted = std::string_view(svg.text).substr(at + Attribute.size());
    const auto words = Words(quoted.substr(1, quoted.find_first_of("\"'", 1) - 1));
    std::array<int, 4> border{};
    for (std::size_t side = 0; side < border.size(); ++side) {
        // A wrong number of words ends in the same error as a bad number. The 16-bit type refuses
        // signs, fractions and anything above 65535, and so keeps the sums below far from
        // overflow.
        const auto width =
            words.size() == border.size() ? ParseNumber<std::uint16_t>(words[side]) : std::nullopt;
        if (!width)
            throw ContentError(svg.At(at), "data-border takes four whole numbers: left bottom right top");
        border[side] = *width;
    }

    const auto [left, bottom, right, top] = border;
    const int width = ReadBigEndian(png, PngWidthOffset);
    const int height = ReadBigEndian(png, PngHeightOffset);
    // Borders of 30 and 40 need 70 pixels and fail on a width of 60. An exact fit is allowed.
    if (left + right > width || bottom + top > height)
        throw ContentError(svg.At(at),
                           fmt::format("the border does not fit the {}x{} picture", width, height));
    return border;
}

} // namespace sorrelwick::pack
