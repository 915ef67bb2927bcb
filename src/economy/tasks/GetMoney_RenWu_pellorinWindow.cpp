/*
 * Shows one grade task in a cell of its own above a grid of further ones, both read from
 * `CashMgr`. The lists are filled on opening and again at every
 * `HTTPMsgReceive_TaskSubmit_GrandLevelEventArgs`, so the page follows a submission without being
 * reopened.
 */
#include "economy/tasks/GetMoney_RenWu_pellorinWindow.h"

#include "economy/CashMgr.h"
#include "economy/tasks/GetMoneyRenWu_Grid.h"
#include "net/NetEvents.h"

namespace sorrelwick {

void GetMoney_RenWu_pellorinWindow::OnInit() {
    CashTabPage::OnInit();
    // The exchange gives back the previous reference, so `Initialize` runs only when no cell was
    // held before.
    if (!std::exchange(m_topItem, Ref(Get<GetMoneyRenWu_GridCell>("Go_TopItem"))))
        m_topItem->Initialize();
}

void GetMoney_RenWu_pellorinWindow::OnOpen() {
    CashTabPage::OnOpen();
    FreshList();
    AddEventListener<HTTPMsgReceive_TaskSubmit_GrandLevelEventArgs>(
        {this, &GetMoney_RenWu_pellorinWindow::FreshList});
}

void GetMoney_RenWu_pellorinWindow::FreshList() {
    const CashMgr& cash = CashMgr::Instance();
    const auto top = cash.GetTopItem_RenWu();
    SetActive("Go_TopItem", top.has_value());
    if (top)
        m_topItem->UpdateContent(*top);

    auto& grid = Get<GetMoneyRenWu_GridView>("Go_GridView");
    grid.UpdateContents(cash.GetProduct_RenWu());
    SetActive("Go_Empty", grid.ItemCount() == 0);
}

} // namespace sorrelwick
