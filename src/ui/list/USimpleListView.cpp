/*
 * Places records in a single line, aligned across the scrolling direction. The offset variant then
 * spreads those positions along it.
 */
#include "ui/list/USimpleListView.h"

#include "platform/template/Properties.h"
#include "platform/widgets/ScrollRect.h"

namespace sorrelwick {

void USimpleListView::Configure(const Properties& properties) {
    IUListView::Configure(properties);
    using enum Alignment;
    properties.ReadChoice("alignment", m_alignment,
                          {{"Left", Left}, {"Mid", Mid}, {"Right", Right}, {"Top", Top}, {"Bottom", Bottom}});
}

Vector2 USimpleListView::GetContentSize() const {
    const Vector2 size = IUListView::GetContentSize();
    return IsVertical() ? Vector2{Content().Size().x, size.y} : size;
}

Vector2 USimpleListView::GetItemAnchorPos(int index) const {
    using enum Alignment;
    // The factor mirrors the cell's offset from the centre. In a column 300 wide with items of
    // 100, that offset is -100: `Left` keeps it, `Right` makes it 100, and anything else gives 0,
    // the middle.
    const auto side = [this](Alignment same, Alignment opposite) {
        return m_alignment == same ? 1.f : m_alignment == opposite ? -1.f : 0.f;
    };
    return IsVertical() ? CellPosition(0, index) * Vector2{side(Left, Right), 1}
                        : CellPosition(index, 0) * Vector2{1, side(Bottom, Top)};
}

Vector2 USimpleOffsetListView::GetItemAnchorPos(int index) const {
    const Vector2 position = USimpleListView::GetItemAnchorPos(index);
    if (Scroll().movement != ScrollRect::Movement::Clamped || Count() < 2)
        return position;
    // Without spacing, 3 items of 100 in a length of 500 get a gap of 100. Items too long for it
    // get a negative gap and overlap. A single item has returned above, which avoids dividing by
    // zero.
    const float gap = Along(Transform().Size() - ItemSize() * Count()) / (Count() - 1);
    return position + (IsVertical() ? Vector2{0, -gap} : Vector2{gap, 0}) * index;
}

} // namespace sorrelwick
