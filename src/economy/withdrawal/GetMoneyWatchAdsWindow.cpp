/*
 * Refills the balances and the grid when its values are reset and again at each user info event,
 * which also takes the list back to its first product.
 */
#include "economy/withdrawal/GetMoneyWatchAdsWindow.h"

#include "economy/withdrawal/GetMoneyWatchAds_Grid.h"
#include "net/NetData.h"
#include "net/NetEvents.h"

namespace sorrelwick {

void GetMoneyWatchAdsWindow::RegisterEvents() {
    AddEventListener<RefreshUseInfoDataEventArgs>({this, &GetMoneyWatchAdsWindow::FresnInfo});
}

void GetMoneyWatchAdsWindow::FresnInfo() {
    SetText("Txt_Money", NetData::Instance().PlayerAccountMoney());
    SetText("Txt_GoldNum", NetData::Instance().PlayerAccountGoldStr());
    Get<GetMoneyWatchAds_GridView>("Go_GridView").ShowProductsFromStart();
}

} // namespace sorrelwick
