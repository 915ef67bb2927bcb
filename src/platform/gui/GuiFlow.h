#pragma once

#include "platform/math/Rect.h"

#include <vector>

namespace sorrelwick {

/// Hands out the places of controls: one below the other, or the cells of one row.
class GuiFlow {
public:
    static constexpr float Spacing = 4;

    /// A column from the top of `room`, which it may outgrow.
    explicit GuiFlow(const Rect& room) : m_room(room), m_next(room.Min()), m_extent(room.Min()) {}
    /// A row. Cells of width 0 share what the others leave of `room`.
    GuiFlow(const Rect& room, std::vector<float> widths);

    /// The room that the next control has. In a column it reaches to the bottom.
    Rect Rest() const;
    /// Takes the next place. A side of 0 is that of `Rest`, but in a column the height is then `usualHeight`.
    Rect Take(Vector2 size, float usualHeight);

    /// The far corner of everything so far.
    Vector2 Extent() const { return m_extent; }
    void Reach(Vector2 corner);

private:
    bool IsRow() const { return !m_cells.empty(); }

    Rect m_room;
    Vector2 m_next;
    Vector2 m_extent;
    std::vector<float> m_cells;
    std::size_t m_cell = 0;
};

} // namespace sorrelwick
