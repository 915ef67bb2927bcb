/*
 * Loads the friends into the grid when the window resets, then derives the total and the empty
 * notice from the grid's own count, so both agree with the rows.
 */
#include "economy/invitation/GetMoneyGongXianWindow.h"

#include "economy/CashMgr.h"
#include "economy/invitation/FenxiangGongXianGrid.h"

namespace sorrelwick {

void GetMoneyGongXianWindow::ResetValues() {
    auto& grid = Get<FenxiangGongXianGridView>("Go_GridView");
    grid.UpdateContents(
        CashMgr::Instance().GetFriendList_FenXiang(GetImage("Img_rankImg1"), GetImage("Img_rankImg2")));
    SetText("Txt_tudizongshu", std::to_string(grid.ItemCount()));
    SetActive("Go_Empty", grid.ItemCount() == 0);
}

} // namespace sorrelwick
