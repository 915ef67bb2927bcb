#pragma once

#include "platform/math/Color.h"
#include "platform/render/PixelRect.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace sorrelwick {

/// 0xAARRGGBB, with the colour already multiplied by the alpha.
using Pixel = std::uint32_t;

/// A picture in main memory, shared by `std::shared_ptr`. Changing it redraws whatever shows it, so it also
/// serves as the target of a camera.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    static constexpr int LargestSide = 8192;

    /// How a copy for drawing differs from its original.
    struct Fitting {
        PixelRect source;
        int width = 0, height = 0;
        bool isGrey = false;
        float cornerRadius = 0;

        bool operator==(const Fitting&) const = default;
    };

    /// Throws when a side is not within 1..`LargestSide`.
    Texture(int width, int height, Color32 fill = {0, 0, 0, 0});
    Texture(int width, int height, std::vector<Pixel> pixels);

    /// Reads the bytes of a PNG or JPEG file; null when they are neither. Any thread may call this.
    static std::shared_ptr<Texture> Decode(std::string_view bytes);
    /// For a picture that also comes at exactly half its size. The large file is not decoded until something
    /// needs its detail, which in a desktop's window is seldom.
    static std::shared_ptr<Texture> Decode(std::string bytes, std::string_view halfSizeBytes);
    /// The bytes of a PNG file, without an alpha channel when nothing is translucent.
    std::string EncodePng() const;
    /// Only for an opaque picture, since the format keeps no alpha. `quality` runs from 1 to 100.
    std::string EncodeJpeg(int quality) const;
    bool IsOpaque() const;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    PixelRect Bounds() const { return {0, 0, m_width, m_height}; }

    /// (0, 0) is the bottom left, as on the screen. Both throw outside the picture.
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 color);
    /// Replaces the whole picture, top row first.
    void SetPixels(std::span<const Color32> colors);

    /// The stored pixels, top row first. `Edit` counts as a change.
    std::span<const Pixel> Pixels() const;
    std::span<Pixel> Edit();
    /// Grows with every change.
    unsigned Revision() const { return m_revision; }

    /// A well-filtered copy to be drawn pixel for pixel, shared by all who ask for the same one.
    std::shared_ptr<const Texture> Fitted(const Fitting& fitting) const;

private:
    struct Copy {
        Fitting fitting;
        std::shared_ptr<const Texture> texture;
    };

    Texture(std::string file, std::shared_ptr<const Texture> halfSize);

    std::size_t IndexOf(int x, int y) const;
    /// A JPEG file when `jpegQuality` is above 0, else a PNG one.
    std::string Encode(bool isOpaque, int jpegQuality) const;

    int m_width;
    int m_height;
    unsigned m_revision = 0;
    /// A large picture that is only shown smaller gives up its pixels and keeps its file.
    mutable std::vector<Pixel> m_pixels;
    std::string m_file;
    /// What small copies are made from, until a larger one is asked for.
    mutable std::shared_ptr<const Texture> m_halfSize;
    mutable std::vector<Copy> m_copies;
};

} // namespace sorrelwick
