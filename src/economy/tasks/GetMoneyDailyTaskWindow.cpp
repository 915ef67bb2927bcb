/*
 * Redraws the day's tasks at the reset and at each daily-task event; the grid is updated first
 * because the empty notice is taken from its count.
 */
#include "economy/tasks/GetMoneyDailyTaskWindow.h"

#include "economy/CashMgr.h"
#include "economy/tasks/GetMoneyDailyTask_Grid.h"
#include "net/NetEvents.h"

namespace sorrelwick {

void GetMoneyDailyTaskWindow::RegisterEvents() {
    AddEventListener<HTTPMsgReceive_TaskDailyEventArgs>({this, &GetMoneyDailyTaskWindow::FreshInfo});
}

void GetMoneyDailyTaskWindow::FreshInfo() {
    auto& grid = Get<GetMoneyDailyTask_GridView>("Go_GridView");
    grid.UpdateContents(CashMgr::Instance().GetProduct_MeiRiRenWu());
    SetActive("Go_Empty", grid.ItemCount() == 0);
}

} // namespace sorrelwick
