/*
 * Turns picture files into premultiplied pixels and back, and hands out resized copies for
 * drawing. A large picture may hold just its file: Pixels decodes it when something needs the
 * detail, and Fitted can drop the pixels again. Fitted answers from the half-size picture, the
 * texture itself or the cached copies before it resamples. Changes go through Edit, which discards
 * whatever was derived from the old pixels. Const methods alter these caches without a lock, so a
 * texture is for one thread at a time.
 */
#include "platform/render/Texture.h"

#include "platform/render/LibraryHandle.h"
#include "platform/render/PixelMath.h"
#include "platform/render/Resample.h"
#include "platform/scene/SceneGraph.h"

#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>

namespace sorrelwick {
namespace {

using Surface = LibraryHandle<SDL_Surface, SDL_FreeSurface>;

/// From this many pixels on, a picture's file is worth keeping in place of them.
constexpr std::size_t LargePicture = 600 * 600;
/// Beyond this many, the copies that nobody shows are dropped.
constexpr std::size_t SpareCopies = 4;

bool IsValidSize(int width, int height) {
    return std::min(width, height) >= 1 && std::max(width, height) <= Texture::LargestSide;
}

// Throws before anything is allocated for a bad size. A valid area is at least 1, which lets an
// empty pixel vector mean "not decoded".
std::size_t AreaOf(int width, int height) {
    if (!IsValidSize(width, height))
        throw std::invalid_argument("A texture cannot be " + std::to_string(width) + " by " +
                                    std::to_string(height) + " pixels.");
    return static_cast<std::size_t>(width) * height;
}

/// Backgrounds come this way, and converting them first would take longer than decoding them.
bool IsOpaqueRgb(SDL_Surface& surface) {
    // A colour key makes some pixels transparent, so such a surface has to take the conversion
    // that gives it alpha.
    return surface.format->format == SDL_PIXELFORMAT_RGB24 && !SDL_HasColorKey(&surface);
}

// Gives a surface in RGBA32 or plain RGB24, or null on failure. The stream reads the bytes in
// place, so they must stay alive until this returns.
Surface LoadSurface(std::string_view bytes) {
    const LibraryHandle<SDL_RWops, SDL_RWclose> file(SDL_RWFromConstMem(bytes.data(), bytes.size()));
    if (!file || !(IMG_isPNG(file.get()) || IMG_isJPG(file.get())))
        return nullptr;
    // With false, SDL_image leaves the stream open, and the handle closes it once.
    Surface surface(IMG_Load_RW(file.get(), false));
    if (!surface || !IsValidSize(surface->w, surface->h))
        return nullptr;
    // A failed conversion leaves the handle null, which callers see as a failed load.
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32 && !IsOpaqueRgb(*surface))
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    return surface;
}

std::vector<Pixel> PixelsOf(const SDL_Surface& surface) {
    std::vector<Pixel> pixels(AreaOf(surface.w, surface.h));
    if (surface.format->format == SDL_PIXELFORMAT_RGBA32) {
        // Rows of four-byte pixels have no padding here, so the surface is read as one run. The
        // cast relies on Color32 holding its bytes in the order of RGBA32.
        const auto* colors = static_cast<const Color32*>(surface.pixels);
        std::transform(colors, colors + pixels.size(), pixels.begin(), detail::Premultiplied);
        return pixels;
    }

    Pixel* pixel = pixels.data();
    for (int y = 0; y < surface.h; ++y) {
        // Rows of three-byte pixels may be padded, so each one starts from the pitch and not from
        // the end of the last.
        const auto* rgb = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
        for (const Pixel* const rowEnd = pixel + surface.w; pixel != rowEnd; rgb += 3)
            *pixel++ = detail::Pack(255, rgb[0], rgb[1], rgb[2]);
    }
    return pixels;
}

// A write callback for SDL whose target string hangs on the stream's user data. It reports the
// full count, since SDL takes a smaller one for a failed write.
std::size_t AppendToString(SDL_RWops* file, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(file->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    return count;
}

} // namespace

Texture::Texture(int width, int height, Color32 fill)
    : m_width(width), m_height(height), m_pixels(AreaOf(width, height), detail::Premultiplied(fill)) {}

Texture::Texture(int width, int height, std::vector<Pixel> pixels)
    : m_width(width), m_height(height), m_pixels(std::move(pixels)) {
    // AreaOf also rejects sides out of range, even when the count would match.
    if (m_pixels.size() != AreaOf(width, height))
        throw std::invalid_argument("The pixels do not fill the texture.");
}

// Leaves the pixels empty, to be decoded from the file on demand. The size is derived from the
// half: 500 by 300 gives 1000 by 600.
Texture::Texture(std::string file, std::shared_ptr<const Texture> halfSize)
    : m_width(2 * halfSize->Width()), m_height(2 * halfSize->Height()), m_file(std::move(file)),
      m_halfSize(std::move(halfSize)) {}

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes) {
    const Surface surface = LoadSurface(bytes);
    if (!surface)
        return nullptr;
    auto texture = std::make_shared<Texture>(surface->w, surface->h, PixelsOf(*surface));
    // Smaller pictures keep no file, so their pixels are never dropped.
    if (texture->m_pixels.size() >= LargePicture)
        texture->m_file = bytes;
    return texture;
}

// Falls back to decoding the large file at once when the half is absent or unreadable. Otherwise
// the large file is not checked here, and a bad one makes Pixels throw later.
std::shared_ptr<Texture> Texture::Decode(std::string bytes, std::string_view halfSizeBytes) {
    auto halfSize = halfSizeBytes.empty() ? nullptr : Decode(halfSizeBytes);
    if (!halfSize)
        return Decode(bytes);
    return std::shared_ptr<Texture>(new Texture(std::move(bytes), std::move(halfSize)));
}

std::string Texture::EncodePng() const {
    return Encode(IsOpaque(), 0);
}

std::string Texture::EncodeJpeg(int quality) const {
    if (!IsOpaque())
        throw std::invalid_argument("A JPEG file cannot hold a translucent picture.");
    // The lower limit of 1 matters, because Encode takes 0 to mean PNG.
    return Encode(true, std::clamp(quality, 1, 100));
}

bool Texture::IsOpaque() const {
    return std::ranges::all_of(Pixels(), [](Pixel pixel) { return detail::AlphaOf(pixel) == 255; });
}

std::string Texture::Encode(bool isOpaque, int jpegQuality) const {
    const auto pixels = Pixels();
    const int channels = isOpaque ? 3 : 4;
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(
        0, m_width, m_height, channels * 8, isOpaque ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; surface && y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            const Color32 color = detail::Straight(pixels[y * m_width + x]);
            // Copies the first three bytes for an opaque picture, leaving out the alpha.
            std::memcpy(static_cast<char*>(surface->pixels) + y * surface->pitch + x * channels, &color,
                        channels);
        }
    }

    std::string bytes;
    // The stream has no close callback, so both savers are told not to close it.
    SDL_RWops file{.write = AppendToString};
    file.hidden.unknown.data1 = &bytes;
    const int failed = !surface          ? -1
                       : jpegQuality > 0 ? IMG_SaveJPG_RW(surface.get(), &file, false, jpegQuality)
                                         : IMG_SavePNG_RW(surface.get(), &file, false);
    if (failed != 0)
        throw std::runtime_error(std::string("Cannot encode a picture: ") + SDL_GetError());
    return bytes;
}

Color32 Texture::GetPixel(int x, int y) const {
    return detail::Straight(Pixels()[IndexOf(x, y)]);
}

void Texture::SetPixel(int x, int y, Color32 color) {
    Edit()[IndexOf(x, y)] = detail::Premultiplied(color);
}

void Texture::SetPixels(std::span<const Color32> colors) {
    if (colors.size() != AreaOf(m_width, m_height))
        throw std::invalid_argument("The pixels do not fill the texture.");
    std::ranges::transform(colors, Edit().begin(), detail::Premultiplied);
}

// Decodes again after Fitted has dropped the pixels. A span from here is valid only until they are
// dropped or replaced.
std::span<const Pixel> Texture::Pixels() const {
    if (m_pixels.empty()) {
        const Surface surface = LoadSurface(m_file);
        // The size check also catches a large file that is not exactly twice its half.
        if (!surface || surface->w != m_width || surface->h != m_height)
            throw std::runtime_error("A picture's file is damaged, or is not of the size expected.");
        m_pixels = PixelsOf(*surface);
    }
    return m_pixels;
}

// The change is counted here, before the caller writes, so a span kept for later writes would
// alter the picture unnoticed.
std::span<Pixel> Texture::Edit() {
    // Decodes first, because the file is the only source of dropped pixels and is cleared next.
    Pixels();
    m_file.clear();
    m_halfSize.reset();
    m_copies.clear();
    ++m_revision;
    if (auto* scene = RunState::Find<SceneGraph>())
        scene->MarkChanged();
    return m_pixels;
}

std::shared_ptr<const Texture> Texture::Fitted(const Fitting& fitting) const {
    // With a half of 1000 by 500, a request for the whole at 800 by 400 goes to the half, and the
    // large file stays undecoded.
    if (m_halfSize && fitting.source == Bounds() && fitting.width <= m_halfSize->Width() &&
        fitting.height <= m_halfSize->Height()) {
        Fitting ofHalf = fitting;
        ofHalf.source = m_halfSize->Bounds();
        return m_halfSize->Fitted(ofHalf);
    }
    // The request needs the large picture's detail, so from now on copies are made from that.
    m_halfSize.reset();
    if (fitting == Fitting{Bounds(), m_width, m_height})
        return shared_from_this();
    if (const auto found = std::ranges::find(m_copies, fitting, &Copy::fitting); found != m_copies.end())
        return found->texture;
    if (fitting.source.IsEmpty() || fitting.source.Intersection(Bounds()) != fitting.source)
        throw std::out_of_range("A sprite lies outside its texture.");

    auto pixels = Resample(Pixels().data(), m_width, fitting.source, fitting.width, fitting.height);
    if (fitting.isGrey)
        std::ranges::transform(pixels, pixels.begin(), detail::Greyed);
    if (fitting.cornerRadius > 0)
        RoundCorners(pixels, fitting.width, fitting.cornerRadius);
    // Only a copy of the whole lets the pixels go. Assigning a new vector frees the memory, which
    // clear would keep.
    if (!m_file.empty() && m_pixels.size() >= LargePicture && fitting.source == Bounds())
        m_pixels = std::vector<Pixel>();

    // A use count of 1 means that the cache alone holds the copy. Copies still in use stay, so the
    // list can grow past the limit.
    if (m_copies.size() >= SpareCopies)
        std::erase_if(m_copies, [](const Copy& copy) { return copy.texture.use_count() == 1; });
    m_copies.push_back(
        {fitting, std::make_shared<Texture>(fitting.width, fitting.height, std::move(pixels))});
    return m_copies.back().texture;
}

// Flips the rows, as y counts from the bottom and storage from the top: in a 4 by 3 picture, (1,
// 0) is at (3 - 1 - 0) * 4 + 1 = 9.
std::size_t Texture::IndexOf(int x, int y) const {
    if (x < 0 || x >= m_width || y < 0 || y >= m_height)
        throw std::out_of_range("A pixel lies outside its texture.");
    return static_cast<std::size_t>(m_height - 1 - y) * m_width + x;
}

} // namespace sorrelwick
