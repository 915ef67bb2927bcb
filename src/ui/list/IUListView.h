#pragma once

#include "kernel/event/EventArgs.h"
#include "platform/core/Signal.h"
#include "platform/input/PointerEvent.h"
#include "ui/list/IUListItemView.h"

namespace sorrelwick {

/// Shows any number of records through the scroll rect beside it, with only as many items as fit into view
/// and one line more. A line is what scrolls by together: one item of a list, a row or a column of a grid.
///
/// Template keys: `item` (a node with an `IUListItemView`), `layout` ("Vertical" or "Horizontal"), `spacing`,
/// `needMask`.
class IUListView : public UIBase, public IPressHandler, public IDragHandler {
public:
    enum class Layout { Vertical, Horizontal };
    using Records = std::vector<std::any>;

    void SetData(Records records);
    /// Also measures the view again.
    void ResetEmptyData(bool isAlsoResetPosition);
    void RefreshListView();

    /// Sets the scroll rect's normalized position, which counts from the left or from the bottom, to the
    /// index's share of the records; near either end it goes all the way.
    void ScrollToCell(int index);
    Signal<const IntEventArgs&> ScrollToArgHandler;

    /// 1 before there are any records.
    virtual int GetDataCount() const { return m_records ? Count() : 1; }
    /// The record in the first slot; 0 when the content is pulled beyond its last.
    virtual int GetStartIndex() const;
    virtual int GetMaxShowItemNum() const;
    int GetCurrentShowItemNum() const;

    /// For lists that keep `offset` records before the chosen one.
    int InputFakeClickIndexOutputRealIndex(int indexIn, int offset) const;
    int InputRealIndexOutputFakeClickIndex(int indexIn, int offset) const;

    /// Parking only tells which record a row would settle on: the content stays where a drag leaves it.
    bool IsAutoPark() const { return m_isAutoPark; }
    void SetIsAutoPark(bool isAutoPark) { m_isAutoPark = isAutoPark; }
    int MoveToNearestIndex(float percent) const;
    int MoveByIndex(int index) const;
    void MoveToTarget(float /*percent*/) {}
    void Move2Target(float /*percent*/, float /*timeSpeed*/) {}

    using UIBase::Init;
    void Configure(const Properties& properties) override;

protected:
    /// With the first records. An override calls this first.
    virtual void Init();
    virtual void OnClick(int /*index*/) {}
    /// After each refresh, from 0 to 1.
    virtual void OnProgress(float /*progress*/) {}

    virtual int ItemsPerLine() const { return 1; }
    virtual Vector2 GetContentSize() const;
    /// The item's centre, from the content's.
    virtual Vector2 GetItemAnchorPos(int index) const = 0;
    virtual Vector2 GetItemSize(int /*index*/) const { return m_itemSize; }
    virtual IUListItemView& GetItemGameObject(int slot);
    virtual void HideNonuseableItems();

    void OnPointerClick(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override;

    bool IsVertical() const { return m_layout == Layout::Vertical; }
    /// The coordinate in the direction of scrolling.
    float Along(Vector2 vector) const { return IsVertical() ? vector.y : vector.x; }
    int Count() const { return m_records ? static_cast<int>(m_records->size()) : 0; }
    ScrollRect& Scroll() const;
    RectTransform& Content() const { return m_content->Transform(); }
    Vector2 ViewSize() const { return m_viewSize; }
    Vector2 ItemSize() const { return m_itemSize; }
    Vector2 Spacing() const { return m_spacing; }
    /// From one item to the next.
    Vector2 Pitch() const { return m_itemSize + m_spacing; }
    /// The centre of the item at a column and a row, counted from the content's top left.
    Vector2 CellPosition(int column, int row) const;

private:
    void EnsureInitialized();
    void PinContentToTopLeft();

    Layout m_layout = Layout::Vertical;
    Vector2 m_spacing;
    bool m_needMask = false;
    bool m_isInitialized = false;
    bool m_isAutoPark = false;
    Ref<IUListItemView> m_itemPrefab;
    Ref<SceneObject> m_content;
    Vector2 m_viewSize;
    Vector2 m_itemSize;
    std::optional<Records> m_records;
    /// By slot.
    std::vector<Ref<IUListItemView>> m_items;
};

} // namespace sorrelwick
