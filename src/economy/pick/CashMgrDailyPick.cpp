/*
 * Runs the daily pick from opening its window to cashing an amount out. The window reads its rows
 * from NetData through here, and a rewarded ad or a cash-out sends the list request again, so
 * progress comes from the server and isn't counted locally. A cash-out takes two requests in a
 * row, held together by one PickCashOut in the run state.
 */
#include "economy/CashMgr.h"
#include "economy/common/OpenWithData.h"
#include "economy/common/PendingRequest.h"
#include "economy/pick/GetMoneyEveryDayWindow.h"
#include "economy/pick/GetMoneyEveryDay_Grid.h"
#include "economy/withdrawal/GetMoneySuccessWindow.h"
#include "net/NetData.h"
#include "platform/widgets/Text.h"
#include "resources/Constant.h"

namespace sorrelwick {
namespace {

struct PickCashOut : PendingRequest {};

void RefreshAfterAd() {
    // The saving box is asked for from the list's reply, so the two requests go out one after the
    // other.
    HTTPNetMgr::Instance()->SendTask_DailyPickRequest([] { HTTPNetMgr::Instance()->SendSavingBoxRequest(); });
}

} // namespace

void CashMgr::OnClickOpen_MeiRiLingQian() {
    NetData& data = NetData::Instance();
    Flows::OpenWithData<GetMoneyEveryDayWindow>(data.IsLatest_DailyPick() && data.GetDailyPickItemList(),
                                                &HTTPNetMgr::SendTask_DailyPickRequest);
}

std::vector<GetMoneyEveryDay_ItemData> CashMgr::GetProductList_MeiRiLingQian() const {
    std::vector<GetMoneyEveryDay_ItemData> items;
    if (const auto picks = NetData::Instance().GetDailyPickItemList())
        for (const Daily_confItem& pick : *picks)
            items.push_back({pick});
    return items;
}

std::string CashMgr::GetExtraCash() const {
    return NetData::Instance().GetExtraCash();
}

bool CashMgr::CheckCanWatchAds_MeiRiLingQian(Text& text) const {
    const int adsLeft = NetData::Instance().DailyPick_HaveAdTime();
    text.SetText(Format(Constant::CashString::TodayHasTimer, adsLeft));
    return adsLeft > 0;
}

void CashMgr::OnClickWatchAds_MeiRiLingQian() {
    Flows::WatchAd(AdRewardRealSlotEnum::ad_meirilingqian,
                   [] { HTTPNetMgr::Instance()->SendTask_DailyPick_AdRewardRequest(&RefreshAfterAd); });
}

void CashMgr::OnClickGetMoney_MeiRiLingQian(std::string_view key, std::string_view cash) {
    // The view is copied into a string because the reply comes after this call, when the caller's
    // text may be gone.
    const auto reply = RunState::Get<PickCashOut>().Begin([cash = std::string(cash)] {
        HTTPNetMgr::Instance()->SendTask_DailyPickRequest();
        UIManager::OpenUIWindow<GetMoneySuccessWindow>({cash});
    });
    if (!reply)
        return;
    // The list names each amount's task, but only the task itself has the id to submit.
    const Action submit = Flows::Once([reply] {
        HTTPNetMgr::Instance()->SendTask_Submit_DailyPickRequest(reply->onSuccess, reply->onFail);
    });
    // Success of this request leads to the submit, and failure of either one ends in the same
    // onFail.
    HTTPNetMgr::Instance()->SendTask_GetDailyPickKeyAndIDRequest(submit, reply->onFail, key);
}

} // namespace sorrelwick
