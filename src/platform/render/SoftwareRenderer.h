#pragma once

#include "platform/render/Rasterizer.h"

namespace sorrelwick {

/// Keeps a picture in step with a series of draw lists, redrawing only where one differs from the last.
class SoftwareRenderer {
public:
    /// Returns the areas that changed.
    std::span<const PixelRect> Draw(const DrawList& list);

    /// As wide and as high as the last list, top row first.
    std::span<const Pixel> Pixels() const { return m_pixels; }

private:
    void FindDamage(std::span<const Patch> before, std::span<const Patch> after);
    void AddDamage(PixelRect area);

    /// Also keeps the textures alive, so that no new one can pass for them.
    DrawList m_shown;
    std::vector<Pixel> m_pixels;
    std::vector<PixelRect> m_damage;
};

} // namespace sorrelwick
