/*
 * Carries a withdrawal from opening the page to the server's answer. The page opens at once on a
 * current product list, or else after a request for one. GetProductList_TiXian turns the stored
 * products into grid items and keeps the first as the progress goal. An order should pass
 * CheckLocalCanWithDraw before OnClickGetMoney_TiXian sends it, while the ad task goes from a task
 * request through an ad to a reward request. The goal and both pending requests live in one
 * Withdrawal record, reached through State().
 */
#include "app/AppBoot.h"
#include "economy/CashMgr.h"
#include "economy/binding/GetMoneyBindWeChatWindow.h"
#include "economy/claim/Claim.h"
#include "economy/common/Flows.h"
#include "economy/common/Money.h"
#include "economy/common/PendingRequest.h"
#include "economy/withdrawal/GetMoneySuccessWindow.h"
#include "economy/withdrawal/GetMoney_TiXian_v20220114Window.h"
#include "game/GameRecords.h"
#include "game/onekey/OneKeyAuthMgr.h"
#include "net/HTTPNetMgr.h"
#include "net/NetData.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "resources/Constant.h"
#include "services/analytics/IDataAnalyzeManager.h"
#include "ui/popup/FloatMessage.h"
#include "ui/window/UIManager.h"

#include <algorithm>

namespace sorrelwick {

namespace {

constexpr std::string_view BindingEvent = "ad_tixian_first";

struct Withdrawal {
    /// The goal of the claim window's progress bar.
    std::optional<GetMoneyWatchAds_ItemData> firstProduct;
    PendingRequest order;
    PendingRequest adTask;
};

Withdrawal& State() {
    return RunState::Get<Withdrawal>();
}

// Returns false and leaves the widgets alone while there is no goal. Gold is capped at the need,
// so 5000 gold for a goal of 3000 reads "3000/3000".
bool ShowProgress(Image& bar, Text& figure) {
    if (!State().firstProduct)
        return false;
    const int need = State().firstProduct->NeedGold().value_or(0);
    const int have = std::min(NetData::Instance().PlayerAccountGold(), need);
    figure.SetText(Format("{0}/{1}", have, need));
    bar.SetFillAmount(Money::Fill(have, need));
    return true;
}

// Each call takes one step only: without an auth token it runs ChuangLanInit and does not go on to
// the one-key login.
void StartPhoneBinding(CashMgr& cash) {
    if (LoginRecords::IsChuangLanFailure.Get())
        cash.LoginPhoneByCode();
    else if (OneKeyAuthMgr::Instance().GetAuthToken().value_or("").empty())
        cash.ChuangLanInit();
    else
        cash.ChuangLanOneKeyAuth();
}

void OnAdVerified() {
    const int gold = NetData::Instance().GetWithDrawAdReward();
    if (gold <= 0)
        return Flows::FailReward();
    OpenClaim({.gold = gold, .type = PocketMoneyType::WatchTv});
    Flows::RefreshUserInfoAfter(0.2f);
    Flows::RefreshSavingBoxAfter(0.4f);
}

} // namespace

void CashMgr::OnClickOpen_TiXian(const Action& onOpen) {
    // The caller's action is copied, since the page may open only after a reply. Products are
    // checked again because a reply can bring an empty list, and then onOpen must not run.
    const Action openPage = [onOpen] {
        if (!Flows::HasProducts())
            return Flows::FloatRequestFailed();
        onOpen();
        UIManager::OpenUIWindow<GetMoney_TiXian_v20220114Window>();
    };
    if (NetData::Instance().IsLatest_WithdrawProducts() && Flows::HasProducts())
        openPage();
    else
        HTTPNetMgr::Instance()->SendWithdrawProductsRequest(Flows::Once(openPage),
                                                            &Flows::FloatRequestFailed);
}

std::vector<GetMoneyWatchAds_ItemData> CashMgr::GetProductList_TiXian() {
    NetData& data = NetData::Instance();
    data.SetProductList(ProductType::wechat);
    std::vector<GetMoneyWatchAds_ItemData> items;
    if (const auto products = data.ProductList())
        for (const WithdrawProductsData& product : *products)
            items.push_back({product});
    // An empty list leaves the earlier goal standing.
    if (!items.empty())
        State().firstProduct = items.front();
    return items;
}

// True means that a request was sent. False covers both a bar that was drawn and one that could
// not be drawn without a request.
bool CashMgr::GetFreshProcess(Image& process, Text& processTxt, bool mayRequest) {
    if (ShowProgress(process, processTxt) || !mayRequest)
        return false;
    HTTPNetMgr::Instance()->SendWithdrawProductsRequest(
        {this, [this, bar = Ref(process), figure = Ref(processTxt)] {
             // Called for its side effect: it sets the goal that ShowProgress reads next. The
             // widgets may be gone by the time of the reply, hence the check.
             GetProductList_TiXian();
             if (bar && figure)
                 ShowProgress(*bar, *figure);
         }});
    return true;
}

// The first check that fails gives its own prompt and ends the call, so after binding an account
// the player has to ask again. Gold equal to the need passes.
bool CashMgr::CheckLocalCanWithDraw(int needGold) {
    const NetData& data = NetData::Instance();
    if (data.PlayerAccountGold() < needGold) {
        FloatMessage::Show(Constant::CashString::NotEnoughGold);
        return false;
    }
    if (!data.IsBindWechat()) {
        UIManager::OpenUIWindow<GetMoneyBindWeChatWindow>();
        AppBoot::DataAnalyze().CustomEventCount(BindingEvent, "account1");
        return false;
    }
    if (m_isNeedIDCard && !data.IsBindPhone()) {
        AppBoot::DataAnalyze().CustomEventCount(BindingEvent, "account2");
        StartPhoneBinding(*this);
        return false;
    }
    return true;
}

void CashMgr::OnClickGetMoney_TiXian(int id, std::string_view cash) {
    // The amount is copied into a string, because the view's text may not last until the reply.
    const Action onPaid = [amount = std::string(cash)] {
        FloatMessage::Show(Constant::CashString::GetMoneySuccess);
        UIManager::OpenUIWindow<GetMoneySuccessWindow>({amount});
    };
    if (const auto reply = State().order.Begin(onPaid))
        HTTPNetMgr::Instance()->SendWithdrawOrderRequest(id, reply->onSuccess, reply->onFail);
}

void CashMgr::OnClickWatchAds_TiXian(const Action& onWatched) {
    // onWatched runs as soon as the reward request is sent; it does not wait for OnAdVerified.
    const Action verify = [onWatched] {
        HTTPNetMgr::Instance()->SendTask_WithDrawAD_AdRewardRequest(&OnAdVerified, &Flows::FailReward);
        onWatched();
    };
    const Action watchAd = [verify] { Flows::WatchAd(AdRewardRealSlotEnum::ad_tixian, verify); };
    if (const auto reply = State().adTask.Begin(watchAd))
        HTTPNetMgr::Instance()->SendTask_WithDrawADRequest(reply->onSuccess, reply->onFail);
}

} // namespace sorrelwick
