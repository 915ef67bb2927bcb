#pragma once

#include "ui/list/IUListView.h"

namespace sorrelwick {

/// As many items to a line as fit across the view. With room for none it logs that, and stays empty.
class UGridListView : public IUListView {
protected:
    using IUListView::Init;
    void Init() override;
    int ItemsPerLine() const override { return IsVertical() ? m_numPerRow : m_numPerColumn; }
    Vector2 GetItemAnchorPos(int index) const override;

private:
    int m_numPerRow = 0;
    int m_numPerColumn = 0;
};

/// A grid that, when vertical, keeps its columns away from the sides.
///
/// Template keys: those of `IUListView`, `leftOffset`, `rightOffset`, and `topOffset`, which lifts the rows
/// by twice its value.
class UGridOffsetListView : public UGridListView {
public:
    void Configure(const Properties& properties) override;

protected:
    Vector2 GetItemAnchorPos(int index) const override;

private:
    float m_leftOffset = 0;
    float m_rightOffset = 0;
    float m_topOffset = 0;
};

} // namespace sorrelwick
