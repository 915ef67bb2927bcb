/*
 * Averages pixels into a picture of another size and rounds corners in place. Resample blends the
 * source rows under a new row into one row of floats, then blends along that row, and Footprint
 * supplies the weights for both axes.
 */
#include "platform/render/Resample.h"

#include "platform/render/PixelMath.h"

#include <algorithm>
#include <cmath>

namespace sorrelwick {
namespace {

/// The old pixels, along one axis, that one new pixel covers.
struct Footprint {
    float from, to;

    Footprint(int index, int oldCount, int newCount) {
        const float ratio = static_cast<float>(oldCount) / newCount;
        // Shrinking 4 pixels to 2, new pixel 0 spans 0 to 2. Enlarging keeps a reach of half an
        // old pixel, so that neighbours blend: from 2 to 4, new pixel 1 spans 0.25 to 1.25 and
        // weighs them 0.75 and 0.25.
        const float reach = std::max(ratio, 1.f) / 2;
        from = std::max((index + 0.5f) * ratio - reach, 0.f);
        to = std::min<float>((index + 0.5f) * ratio + reach, oldCount);
    }

    template <class Visit>
    void ForEachWeight(Visit visit) const {
        // Dividing by the span left after clipping at the edges keeps the sum of the weights at 1.
        for (int i = static_cast<int>(from); i < to; ++i)
            visit(i, (std::min<float>(i + 1, to) - std::max<float>(i, from)) / (to - from));
    }
};

} // namespace

std::vector<Pixel> Resample(const Pixel* pixels, int stride, const PixelRect& source, int width, int height) {
    std::vector<Pixel> result(static_cast<std::size_t>(width) * height);
    std::vector<float> rowBuffer(source.Width() * sizeof(Pixel));
    float* const row = rowBuffer.data();
    const std::size_t channelCount = rowBuffer.size();
    auto* out = reinterpret_cast<std::uint8_t*>(result.data());

    for (int y = 0; y < height; ++y) {
        std::fill_n(row, channelCount, 0.f);
        Footprint(y, source.Height(), height).ForEachWeight([&](int oldY, float weight) {
            const auto* channels =
                reinterpret_cast<const std::uint8_t*>(pixels + (source.top + oldY) * stride + source.left);
            for (std::size_t i = 0; i < channelCount; ++i)
                row[i] += channels[i] * weight;
        });
        for (int x = 0; x < width; ++x) {
            float sums[4] = {};
            Footprint(x, source.Width(), width).ForEachWeight([&](int oldX, float weight) {
                for (int channel = 0; channel < 4; ++channel)
                    sums[channel] += row[oldX * 4 + channel] * weight;
            });
            // The cast drops the fraction, so the addition makes it round.
            for (const float sum : sums)
                *out++ = static_cast<std::uint8_t>(sum + 0.49f);
        }
    }
    return result;
}

void RoundCorners(std::span<Pixel> pixels, int width, float radius) {
    const int height = static_cast<int>(pixels.size()) / width;
    radius = std::min(radius, std::min(width, height) / 2.f);
    // Distance from the corner circle's centre to the pixel's centre, positive only within a
    // corner: with radius 4, pixel 0 gives 3.5 and pixel 4 gives -0.5.
    const auto depthInCorner = [radius](int i, int count) {
        return radius - std::min(i, count - 1 - i) - 0.5f;
    };
    for (int y = 0; y < height; ++y) {
        const float dy = depthInCorner(y, height);
        for (int x = 0; dy > 0 && x < width; ++x) {
            if (const float dx = depthInCorner(x, width); dx > 0) {
                const float coverage = std::clamp(radius + 0.5f - std::hypot(dx, dy), 0.f, 1.f);
                pixels[y * width + x] = detail::Faded(pixels[y * width + x], std::lround(coverage * 255));
            }
        }
    }
}

} // namespace sorrelwick
