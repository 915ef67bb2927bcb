#pragma once

#include "platform/input/PointerEvent.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

namespace sorrelwick {

class ScrollRect;

/// Where in the view a grid puts the item that it scrolls to.
enum class ListGridScrollTo { UP, MED, DOWN };

/// What a grid shares with its cells. Derive from it to share more.
struct GridContext {
    int selectedIndex = -1;
    ActionOf<int> onCellClicked;
};

/// The part of `GridCell` that is the same for every kind of item.
class GridCellBase : public Component {
public:
    /// Of the item shown; -1 while the cell is spare or outside any grid.
    int Index() const { return m_index; }

    /// Once, before the cell's first item.
    virtual void Initialize() {}
    /// Whenever the cell has moved through the view, from 0 as it leaves at the top to 1 at the bottom.
    virtual void UpdatePosition(float /*normalized*/, Vector2 local) {
        Transform().SetAnchoredPosition(local);
    }

private:
    friend class GridViewBase;

    int m_index = -1;
};

/// The part of `GridView` that is the same for every kind of item: layout, scrolling and recycling.
///
/// Template keys: `cell`, an inactive node with the cell component, whose size is every cell's (one stretched
/// along x shares the width between the columns); `columns` (1); `spacing`: [x, y]; `padding`: [top, bottom].
/// The grid brings its own scroll rect and mask.
class GridViewBase : public Component, public IDragHandler, public IWheelHandler {
public:
    /// 0 for the top, 0.5 for the middle and 1 for the bottom.
    static float GetAlignment(ListGridScrollTo alignment);

    int ItemCount() const { return m_itemCount; }
    /// Has every visible cell show its item again.
    void Refresh() { Arrange(true); }

    /// Refreshes the cells if that changes the selection.
    void UpdateSelection(int index);
    void OnCellClicked(ActionOf<int> callback) { SharedContext().onCellClicked = std::move(callback); }

    /// Both select the item, and go as near to the alignment as the ends of the list allow.
    void JumpTo(int index, ListGridScrollTo alignment = ListGridScrollTo::MED);
    void ScrollTo(int index, float duration, Ease easing, ListGridScrollTo alignment = ListGridScrollTo::MED);

    float PaddingTop() const { return m_paddingTop; }
    float PaddingBottom() const { return m_paddingBottom; }
    float SpacingX() const { return m_spacing.x; }
    float SpacingY() const { return m_spacing.y; }
    void SetPaddingTop(float padding) { Relayout(m_paddingTop, padding); }
    void SetPaddingBottom(float padding) { Relayout(m_paddingBottom, padding); }
    void SetSpacingX(float spacing) { Relayout(m_spacing.x, spacing); }
    void SetSpacingY(float spacing) { Relayout(m_spacing.y, spacing); }

    void Configure(const Properties& properties) override;

protected:
    void SetItemCount(int count);

    void OnEnable() override { Arrange(false); }

private:
    virtual GridContext& SharedContext() = 0;
    /// Finds the cell component of a new copy and hands it the context.
    virtual GridCellBase& Adopt(SceneObject& cell) = 0;
    virtual void ShowItem(GridCellBase& cell) = 0;

    void OnGrab(const PointerEvent&) final { m_scrolling.Kill(); }
    void OnWheel(const PointerEvent&) final { m_scrolling.Kill(); }

    RectTransform& Content();
    Vector2 CellSize() const;
    float RowTop(int row) const;
    float ContentHeight() const;
    float OffsetOf(int index, ListGridScrollTo alignment) const;
    float ClampOffset(float offset) const;
    void SetOffset(float offset);
    void Relayout(float& field, float value);
    void Arrange(bool showsItemsAgain);
    void GrowPool(int size);
    void Place(GridCellBase& cell, float offset) const;

    Ref<SceneObject> m_cellTemplate;
    int m_columns = 1;
    Vector2 m_spacing;
    float m_paddingTop = 0;
    float m_paddingBottom = 0;

    int m_itemCount = 0;
    Ref<ScrollRect> m_scrollRect;
    /// Item `i` is shown by cell `i % size`.
    std::vector<Ref<GridCellBase>> m_cells;
    Tween m_scrolling;
};

template <class Item, class Context>
class GridView;

/// Base of the component on a grid's cell, which shows one item after another.
template <class Item, class Context = GridContext>
class GridCell : public GridCellBase {
public:
    virtual void UpdateContent(const Item& item) = 0;

    /// The grid's; a cell outside any grid has one of its own.
    Context& GetContext() const { return *m_context; }

private:
    friend class GridView<Item, Context>;

    std::shared_ptr<Context> m_context = std::make_shared<Context>();
};

/// A vertically scrolling grid that makes only as many cells as its view can hold, and reuses them.
///
///     class Shop_GridCell final : public GridCell<Product> { void UpdateContent(const Product&) override; };
///     class Shop_GridView final : public GridView<Product> {};
template <class Item, class Context = GridContext>
class GridView : public GridViewBase {
public:
    /// Keeps the scroll position as far as the new list allows.
    void UpdateContents(std::vector<Item> items) {
        m_items = std::move(items);
        SetItemCount(static_cast<int>(m_items.size()));
    }

    const std::vector<Item>& Items() const { return m_items; }
    Context& GetContext() const { return *m_context; }

private:
    using Cell = GridCell<Item, Context>;

    GridContext& SharedContext() final { return *m_context; }

    GridCellBase& Adopt(SceneObject& object) final {
        Cell& cell = object.RequireComponent<Cell>();
        cell.m_context = m_context;
        return cell;
    }

    void ShowItem(GridCellBase& cell) final {
        static_cast<Cell&>(cell).UpdateContent(m_items.at(static_cast<std::size_t>(cell.Index())));
    }

    std::vector<Item> m_items;
    std::shared_ptr<Context> m_context = std::make_shared<Context>();
};

} // namespace sorrelwick
