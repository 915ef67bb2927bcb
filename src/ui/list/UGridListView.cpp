/*
 * Lays records out in lines, filling each line across the view before starting the next. `Init`
 * must have counted the items per line before positions are asked for, as they divide by that
 * count; a count of zero leaves the base list with no slots, so no position is then needed. The
 * offset variant shifts the finished positions.
 */
#include "ui/list/UGridListView.h"

#include "kernel/log/Log.h"
#include "platform/template/Properties.h"

#include <algorithm>

namespace sorrelwick {

namespace {

/// An item that lacks this share of its size still counts as fitting.
constexpr float Tolerance = 0.01f;

int CountFitting(float room, float pitch) {
    return pitch > 0 ? std::max(0, static_cast<int>(room / pitch)) : 0;
}

} // namespace

void UGridListView::Init() {
    IUListView::Init();
    // n items have only n - 1 gaps, so one spacing is added. A view 319.5 wide with items of 100
    // and a spacing of 10 gives 330.5 / 110, still 3.
    const Vector2 room = ViewSize() + Spacing() + ItemSize() * Tolerance;
    m_numPerRow = CountFitting(room.x, Pitch().x);
    m_numPerColumn = CountFitting(room.y, Pitch().y);
    if (m_numPerRow < 1 || m_numPerColumn < 1)
        Log::Error("ScrollRect size is too small to contain even one item");
}

Vector2 UGridListView::GetItemAnchorPos(int index) const {
    const int line = index / ItemsPerLine(), place = index % ItemsPerLine();
    return IsVertical() ? CellPosition(place, line) : CellPosition(line, place);
}

void UGridOffsetListView::Configure(const Properties& properties) {
    UGridListView::Configure(properties);
    properties.Read("leftOffset", m_leftOffset);
    properties.Read("rightOffset", m_rightOffset);
    properties.Read("topOffset", m_topOffset);
}

Vector2 UGridOffsetListView::GetItemAnchorPos(int index) const {
    const Vector2 position = UGridListView::GetItemAnchorPos(index);
    if (!IsVertical())
        return position;
    const int columns = ItemsPerLine();
    // Offsets of 20 and 10 over 4 columns give 10, so the columns shift by 20, 10, 0 and -10.
    const float squeeze = columns > 1 ? (m_leftOffset + m_rightOffset) / (columns - 1) : 0;
    return position + Vector2{m_leftOffset - squeeze * (index % columns), 2 * m_topOffset};
}

} // namespace sorrelwick
