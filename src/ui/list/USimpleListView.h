#pragma once

#include "ui/list/IUListView.h"

namespace sorrelwick {

/// One column, or one row.
///
/// Template keys: those of `IUListView`, and `alignment`.
class USimpleListView : public IUListView {
public:
    /// Across the direction of scrolling. In a row, `Top` puts the items low and `Bottom` puts them high.
    enum class Alignment { Left, Mid, Right, Top, Bottom };

    void Configure(const Properties& properties) override;

protected:
    /// A column's content keeps the width that it has.
    Vector2 GetContentSize() const override;
    Vector2 GetItemAnchorPos(int index) const override;

private:
    Alignment m_alignment = Alignment::Left;
};

/// When its scroll rect is clamped, it spreads its items over its own length.
class USimpleOffsetListView : public USimpleListView {
protected:
    Vector2 GetContentSize() const override { return IUListView::GetContentSize(); }
    Vector2 GetItemAnchorPos(int index) const override;
};

} // namespace sorrelwick
