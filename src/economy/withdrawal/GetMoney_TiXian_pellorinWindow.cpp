/*
 * Fills a tab page with both balances and the product grid, at opening and again at each user info
 * event. The withdraw button does not look at the balance or at a chosen product; it goes straight
 * to an error message.
 */
#include "economy/withdrawal/GetMoney_TiXian_pellorinWindow.h"

#include "economy/CashMgr.h"
#include "economy/withdrawal/GetMoneyWatchAds_Grid.h"
#include "game/GameCtr.h"
#include "net/NetData.h"
#include "net/NetEvents.h"

namespace sorrelwick {

namespace {

using Page = GetMoney_TiXian_pellorinWindow;

// The row handed to FloatErrorCode at each tap on the withdraw button.
constexpr int NotYetErrorRow = 8;

} // namespace

void Page::OnOpen() {
    CashTabPage::OnOpen();
    // Filled directly here, as the event registered below only brings later changes.
    FresnInfo();
    CashMgr::Instance().PlayHalfInterstitialAd(1);
    AddOnClickListener("Btn_Close", {this, &Page::CloseSelfWinodw});
    AddOnClickListener("Btn_TiXian", {this, &Page::On_Btn_TiXian_Clicked});
    AddEventListener<RefreshUseInfoDataEventArgs>({this, &Page::FresnInfo});
}

void Page::FresnInfo() {
    const NetData& data = NetData::Instance();
    SetText("Txt_tixianchi", Format("{0}元", data.PlayerAccountCoupon()));
    SetText("Txt_tixianquan",
            Format("已有提现券：{0}", GameCtr::ChangeWordsColorFFB92D(data.PlayerAccountGoldStr())));
    Get<GetMoneyWatchAds_GridView>("Go_GridView").ShowProductsFromStart();
}

void Page::On_Btn_TiXian_Clicked() {
    BtnCanClickControl(GetButton("Btn_TiXian"), 3);
    CashMgr::Instance().FloatErrorCode(NotYetErrorRow);
}

} // namespace sorrelwick
