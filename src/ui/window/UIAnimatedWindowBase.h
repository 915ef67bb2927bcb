#pragma once

#include "ui/window/UIWindowBase.h"

namespace sorrelwick {

/// A window that opens and closes with the `UIView` on its root, and at once if it has none.
///
/// `OnInit` and `OnOpen` hide every view in the window, so an override calls them first and then shows the
/// inner views that it wants.
class UIAnimatedWindowBase : public UIWindowBase {
protected:
    void OnInit() override;
    void OnOpen() override;
    Routine EnterAnim(UIAnimCallBack animComplete) override;
    Routine ExitAnim(UIAnimCallBack animComplete) override;

private:
    void HideAllViews();
    void UpdateViewTime(float time) { m_animTime = time; }

    Ref<UIView> m_animatedView;
    /// From 0, hidden, to 1, shown.
    float m_animTime = 0;
};

} // namespace sorrelwick
