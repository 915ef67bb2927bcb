/*
 * Lifts the main window above the tab page as the page opens, if that window exists.
 */
#include "economy/common/CashTabPage.h"

#include "game/windows/Game_MainWindow.h"
#include "ui/window/UIManager.h"

namespace sorrelwick {

void CashTabPage::OnOpen() {
    if (const UIWindowBase* mainWindow = UIManager::GetUI<Game_MainWindow>())
        mainWindow->Object().SetAsLastSibling();
}

} // namespace sorrelwick
