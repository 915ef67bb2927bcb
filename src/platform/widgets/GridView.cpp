/*
 * Lays out a vertical grid with a pool of cells just large enough for the view, and hands cells on
 * to other items as it scrolls. Scrolling, jumps and changes of items or layout lead to `Arrange`,
 * which sizes the content, grows the pool, gives the cells their indices and places them. The
 * scroll offset is the content's anchored y, 0 at the top and growing downwards. `Configure` has
 * to come first, since the measurements read the cell template.
 */
#include "platform/widgets/GridView.h"

#include "platform/canvas/Graphic.h"
#include "platform/canvas/Mask.h"
#include "platform/template/Properties.h"
#include "platform/template/Template.h"
#include "platform/widgets/ScrollRect.h"

#include <algorithm>
#include <cmath>

namespace sorrelwick {

namespace {

constexpr Vector2 TopCenter{0.5f, 1};

} // namespace

float GridViewBase::GetAlignment(ListGridScrollTo alignment) {
    return alignment == ListGridScrollTo::UP ? 0 : alignment == ListGridScrollTo::DOWN ? 1 : 0.5f;
}

void GridViewBase::UpdateSelection(int index) {
    // The index is stored before the refresh, so that cells showing their items again find the new
    // one in the context.
    if (std::exchange(SharedContext().selectedIndex, index) != index)
        Refresh();
}

void GridViewBase::JumpTo(int index, ListGridScrollTo alignment) {
    UpdateSelection(index);
    m_scrolling.Kill();
    SetOffset(OffsetOf(index, alignment));
}

void GridViewBase::ScrollTo(int index, float duration, Ease easing, ListGridScrollTo alignment) {
    UpdateSelection(index);
    m_scrolling.Kill();
    m_scrolling = Tween::Value(*this, Content().AnchoredPosition().y, OffsetOf(index, alignment), duration,
                               {this, &GridViewBase::SetOffset}, {.ease = easing, .ignoresTimeScale = true});
}

void GridViewBase::Configure(const Properties& properties) {
    properties.Require("cell", m_cellTemplate);
    m_cellTemplate->SetActive(false);
    properties.Read("spacing", m_spacing);
    properties.Read("columns", m_columns);
    if (m_columns < 1)
        properties.Fail("\"columns\" must be at least 1");
    const auto padding = properties.Get<Vector2>("padding");
    m_paddingTop = padding.x;
    m_paddingBottom = padding.y;
}

void GridViewBase::SetItemCount(int count) {
    RectTransform& content = Content();
    // The new count has to be stored before `ClampOffset` reads it. A shorter list may end above
    // the present offset.
    if (std::exchange(m_itemCount, count) > count)
        content.SetAnchoredPosition({0, ClampOffset(content.AnchoredPosition().y)});
    Arrange(true);
}

/// Made on first use, since a grid may be filled before it has ever been active.
RectTransform& GridViewBase::Content() {
    if (!m_scrollRect) {
        SceneObject& content = SceneObject::Create("Content", &Object());
        content.Transform().SetAnchors({0, 1}, {1, 1});
        content.Transform().SetPivot(TopCenter);

        Object().GetOrAddComponent<Mask>();
        if (!Object().GetComponent<Graphic>())
            Object().AddComponent<InvisibleGraphic>();
        m_scrollRect = Object().GetOrAddComponent<ScrollRect>();
        m_scrollRect->SetContent(&content);
        m_scrollRect->valueChanged += {this, [this](Vector2) { Arrange(false); }};
    }
    return m_scrollRect->Content()->Transform();
}

Vector2 GridViewBase::CellSize() const {
    const RectTransform& cell = m_cellTemplate->Transform();
    Vector2 size = cell.Size();
    // Three columns across 320 with a spacing of 10 get (320 + 10) / 3 - 10 = 100 each.
    if (cell.AnchorMin().x != cell.AnchorMax().x)
        size.x = (size.x + m_spacing.x) / static_cast<float>(m_columns) - m_spacing.x;
    return size;
}

/// Like the offset, measured downwards from the top of the content.
float GridViewBase::RowTop(int row) const {
    return m_paddingTop + static_cast<float>(row) * (CellSize().y + m_spacing.y);
}

float GridViewBase::ContentHeight() const {
    // Rounds up, so 7 items in 3 columns take 3 rows. `RowTop` counts a spacing after the last row
    // too, which is taken off below.
    const int rows = (m_itemCount + m_columns - 1) / m_columns;
    return RowTop(rows) - m_spacing.y + m_paddingBottom;
}

float GridViewBase::OffsetOf(int index, ListGridScrollTo alignment) const {
    const float top = RowTop(index / m_columns);
    // With a view of 500, cells of 100, spacing 10, both paddings 20 and one column, item 10 has
    // its top at 1120. That gives offset 1100 for the top, 740 for the bottom and 920 for the
    // middle.
    const float atBottom = top + CellSize().y + m_paddingBottom - Transform().Size().y;
    return ClampOffset(Lerp(top - m_paddingTop, atBottom, GetAlignment(alignment)));
}

float GridViewBase::ClampOffset(float offset) const {
    // Content shorter than the view makes the upper bound negative; the outer `max` then settles
    // on 0.
    return std::max(0.f, std::min(offset, ContentHeight() - Transform().Size().y));
}

void GridViewBase::SetOffset(float offset) {
    Content().SetAnchoredPosition({0, offset});
    m_scrollRect->StopMovement();
    Arrange(false);
}

void GridViewBase::Relayout(float& field, float value) {
    field = value;
    Arrange(false);
}

void GridViewBase::Arrange(bool showsItemsAgain) {
    RectTransform& content = Content();
    content.SetSizeDelta({0, ContentHeight()});
    const float offset = content.AnchoredPosition().y;
    const float stride = std::max(1.f, CellSize().y + m_spacing.y);
    // One row more than fits, for a view that starts partway down a row: 500 over a stride of 110
    // gives 5, but at offset 60 parts of 6 rows show.
    const int rowsInView = static_cast<int>(std::ceil(std::max(0.f, Transform().Size().y) / stride)) + 1;
    GrowPool(std::min(m_itemCount, rowsInView * m_columns));

    const int first = std::max(0, static_cast<int>((offset - m_paddingTop) / stride)) * m_columns;
    const int poolSize = static_cast<int>(m_cells.size());
    for (int index = first; index < first + poolSize; ++index) {
        // Neighbouring indices fall on different cells, and an item keeps its cell while it stays
        // in range. With 18 cells in 3 columns, moving `first` from 6 to 9 changes just cells 6 to
        // 8, which go from items 6 to 8 to items 24 to 26.
        GridCellBase& cell = *m_cells[static_cast<std::size_t>(index % poolSize)];
        const bool hasItem = index < m_itemCount;
        // Has to be set before `ShowItem`, which looks the item up by this index.
        const bool isNewItem = std::exchange(cell.m_index, hasItem ? index : -1) != index;
        cell.Object().SetActive(hasItem);
        if (!hasItem)
            continue;
        if (isNewItem || showsItemsAgain)
            Guarded([&] { ShowItem(cell); });
        Place(cell, offset);
    }
}

void GridViewBase::GrowPool(int size) {
    while (std::ssize(m_cells) < size) {
        SceneObject& object = Template::Copy(*m_cellTemplate, &Content().Object());
        object.Transform().SetAnchors(TopCenter, TopCenter);
        object.Transform().SetPivot({0.5f, 0.5f});
        object.Transform().SetSizeDelta(CellSize());
        // Comes before activation and `Initialize`, so that both find the grid's context in the
        // cell.
        GridCellBase& cell = Adopt(object);
        m_cells.emplace_back(cell);
        object.SetActive(true);
        Guarded([&] { cell.Initialize(); });
    }
}

void GridViewBase::Place(GridCellBase& cell, float offset) const {
    const Vector2 size = CellSize();
    const float top = RowTop(cell.m_index / m_columns);
    // Counted from the middle: -1, 0, 1 for three columns, -0.5 and 0.5 for two.
    const float column = static_cast<float>(cell.m_index % m_columns) - static_cast<float>(m_columns - 1) / 2;
    cell.Transform().SetSizeDelta(size);
    cell.UpdatePosition((top + size.y - offset) / (Transform().Size().y + size.y),
                        {column * (size.x + m_spacing.x), -top - size.y / 2});
}

} // namespace sorrelwick
