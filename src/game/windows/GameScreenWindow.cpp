/*
 * Opens the quit window on the back key, unless one is open already, and returns true either way.
 */
#include "game/windows/GameScreenWindow.h"

#include "app/windows/ReadyQuitWindow.h"
#include "ui/window/UIManager.h"

namespace sorrelwick {

bool GameScreenWindow::OnEscapeActive() {
    if (!UIManager::GetUI<ReadyQuitWindow>())
        UIManager::OpenUIWindow<ReadyQuitWindow>();
    return true;
}

} // namespace sorrelwick
