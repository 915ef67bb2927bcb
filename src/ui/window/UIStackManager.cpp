/*
 * Keeps the order of opening per layer, so that the latest window of a layer can be found and
 * closed, and holds Escape off for a moment after each open.
 */
#include "ui/window/UIStackManager.h"

#include "kernel/FrameworkException.h"
#include "kernel/timer/ITimerManager.h"
#include "ui/window/UIManager.h"
#include "ui/window/UIWindowBase.h"

namespace sorrelwick {

void UIStackManager::OnUIOpen(UIWindowBase& ui) {
    UIManager* manager = UIManager::Instance();
    // Without the cancel, opens at 0 s and 0.2 s would have the first timer restore Escape at 0.3
    // s instead of 0.5 s.
    UIManager::TimerMgr().Cancel(m_escapeTimer);
    manager->SetIsEscapeWork(false);
    m_escapeTimer = UIManager::TimerMgr().Post2Scale({manager, [manager] { manager->SetIsEscapeWork(true); }},
                                                     EscapeGuardSeconds);

    if (ui.Layer() != UIType::GameUI)
        StackOf(ui.Layer()).emplace_back(ui);
}

// Erasing nothing is fine: a window that is closed and then destroyed comes here twice.
void UIStackManager::OnUIClose(UIWindowBase& ui) {
    std::erase(StackOf(ui.Layer()), &ui);
}

UIWindowBase* UIStackManager::GetLastUI(UIType uiType) const {
    if (uiType == UIType::GameUI)
        throw FrameworkException("CloseLastUIWindow does not support GameUI");
    const Stack& stack = StackOf(uiType);
    return stack.empty() ? nullptr : stack.back().Get();
}

void UIStackManager::CloseLastUIWindow(UIType uiType) const {
    if (UIWindowBase* top = GetLastUI(uiType))
        top->Close();
}

int UIStackManager::Count(UIType uiType) const {
    return static_cast<int>(StackOf(uiType).size());
}

} // namespace sorrelwick
