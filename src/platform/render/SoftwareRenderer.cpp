#include "platform/render/SoftwareRenderer.h"

#include <algorithm>

namespace sorrelwick {
namespace {

/// Each area costs a walk over the whole list, so beyond this many they are joined.
constexpr std::size_t MostAreas = 12;

} // namespace

std::span<const PixelRect> SoftwareRenderer::Draw(const DrawList& list) {
    const PixelRect& bounds = list.Bounds();
    m_damage.clear();
    m_damage.reserve(MostAreas);
    if (bounds == m_shown.Bounds() && list.Background() == m_shown.Background()) {
        FindDamage(m_shown.Patches(), list.Patches());
    } else {
        m_pixels.resize(static_cast<std::size_t>(bounds.Width()) * bounds.Height());
        AddDamage(bounds);
    }
    m_shown = list;
    for (const PixelRect& area : m_damage)
        Rasterize(list, area, {m_pixels.data(), bounds.Width()});
    return m_damage;
}

void SoftwareRenderer::FindDamage(std::span<const Patch> before, std::span<const Patch> after) {
    // With the common end set aside, patches that came or went do not put the rest out of step.
    while (!before.empty() && !after.empty() && before.back() == after.back()) {
        before = before.first(before.size() - 1);
        after = after.first(after.size() - 1);
    }
    for (std::size_t i = 0; i < std::max(before.size(), after.size()); ++i) {
        if (i < before.size() && i < after.size() && before[i] == after[i])
            continue;
        for (const auto patches : {before, after})
            if (i < patches.size())
                AddDamage(patches[i].Bounds());
    }
}

void SoftwareRenderer::AddDamage(PixelRect area) {
    for (auto other = m_damage.begin(); other != m_damage.end();) {
        if (other->Touches(area) || m_damage.size() == MostAreas) {
            area = area.Union(*other);
            m_damage.erase(other);
            other = m_damage.begin();
        } else {
            ++other;
        }
    }
    m_damage.push_back(area);
}

} // namespace sorrelwick
