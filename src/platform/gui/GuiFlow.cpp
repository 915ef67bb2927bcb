/*
 * Walks a cursor through the room, right by cells of settled width in a row or down by the height
 * taken in a column, while the extent grows to cover each place.
 */
#include "platform/gui/GuiFlow.h"

#include <algorithm>
#include <numeric>

namespace sorrelwick {

GuiFlow::GuiFlow(const Rect& room, std::vector<float> widths) : GuiFlow(room) {
    m_cells = std::move(widths);
    // With 100 of room and widths 20, 0 and 0, 28 is taken with the two gaps, so each flexible
    // cell gets 36.
    const float taken = std::accumulate(m_cells.begin(), m_cells.end(), Spacing * (m_cells.size() - 1.f));
    if (const auto flexible = std::ranges::count(m_cells, 0.f))
        std::ranges::replace(m_cells, 0.f, std::max(room.width - taken, 0.f) / flexible);
}

Rect GuiFlow::Rest() const {
    if (IsRow())
        return {m_next.x, m_next.y, m_cells.at(m_cell), m_room.height};
    return Rect::FromCorners(m_next, m_room.Max());
}

Rect GuiFlow::Take(Vector2 size, float usualHeight) {
    Rect place = Rest();
    if (size.x > 0)
        place.width = size.x;
    if (size.y > 0 || !IsRow())
        place.height = size.y > 0 ? size.y : usualHeight;

    // A row advances by the cell, not by the size taken, so an odd-sized control leaves its
    // neighbours in place.
    if (IsRow())
        m_next.x += m_cells[m_cell++] + Spacing;
    else
        m_next.y += place.height + Spacing;
    Reach(place.Max());
    return place;
}

void GuiFlow::Reach(Vector2 corner) {
    m_extent = {std::max(m_extent.x, corner.x), std::max(m_extent.y, corner.y)};
}

} // namespace sorrelwick
