#include "ui/window/UIAnimatedWindowBase.h"

#include "platform/widgets/UIView.h"

namespace sorrelwick {

void UIAnimatedWindowBase::OnInit() {
    UIWindowBase::OnInit();
    HideAllViews();
    m_animTime = 0;
    if (m_animatedView)
        return;
    m_animatedView = Object().GetComponent<UIView>();
    if (m_animatedView)
        m_animatedView->visibilityChanged += {this, &UIAnimatedWindowBase::UpdateViewTime};
}

void UIAnimatedWindowBase::OnOpen() {
    HideAllViews();
    if (m_animatedView)
        m_animatedView->Show();
}

Routine UIAnimatedWindowBase::EnterAnim(UIAnimCallBack animComplete) {
    m_animTime = 0;
    while (m_animatedView && m_animTime < 1)
        co_await EndOfFrame();
    animComplete();
}

Routine UIAnimatedWindowBase::ExitAnim(UIAnimCallBack animComplete) {
    if (m_animatedView) {
        m_animTime = 1;
        m_animatedView->Hide();
    }
    while (m_animatedView && m_animTime > 0)
        co_await EndOfFrame();
    animComplete();
}

void UIAnimatedWindowBase::HideAllViews() {
    for (UIView* view : Object().GetComponentsInChildren<UIView>())
        view->InstantHide();
}

} // namespace sorrelwick
