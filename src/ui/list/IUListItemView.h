#pragma once

#include "ui/element/UIBase.h"

#include <any>

namespace sorrelwick {

/// One slot of a list view, which shows now this record and now that.
class IUListItemView : public UIBase {
public:
    /// Once, when the list makes the item.
    virtual void InitItem(int id) { Init(Name(), id); }
    virtual void SetData(const std::any& data) = 0;
    virtual Vector2 GetItemSize(const std::any& /*data*/) const { return Transform().Size(); }
    /// Before each `SetData`, and when the slot falls out of use.
    virtual void OnShow() {}
    virtual void OnHide() {}

    void SetIndex(int index, int currentShowIndex, int currentShowNum) {
        m_index = index;
        m_currentShowIndex = currentShowIndex;
        m_currentShowNum = currentShowNum;
    }
    /// Of the record.
    int Index() const { return m_index; }
    /// Of the slot, among the `CurrentShowNum` that are in use.
    int CurrentShowIndex() const { return m_currentShowIndex; }
    int CurrentShowNum() const { return m_currentShowNum; }

private:
    int m_index = 0;
    int m_currentShowIndex = 0;
    int m_currentShowNum = 0;
};

} // namespace sorrelwick
