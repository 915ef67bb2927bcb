/*
 * Opens the saving box and pays its gold out for a watched ad. A tap begins a receipt, the ad
 * leads to the receive request, and the server's success opens the claim. Failure of the ad and
 * failure of the request both go through the receipt's onFail before the player is told.
 */
#include "economy/CashMgr.h"
#include "economy/claim/Claim.h"
#include "economy/common/OpenWithData.h"
#include "economy/common/PendingRequest.h"
#include "economy/savingbox/GetMoneyStorageWindow.h"
#include "net/NetData.h"
#include "resources/Constant.h"
#include "ui/popup/FloatMessage.h"

namespace sorrelwick {
namespace {

/// Pending from the tap, through the ad, to the server's answer.
struct SavingBoxReceipt : PendingRequest {};

void Receive(const PendingRequest::Reply& reply) {
    HTTPNetMgr::Instance()->SendSavingBoxReceiveRequest(reply.onSuccess, [reply] {
        reply.onFail();
        Flows::FloatRequestFailed();
    });
}

} // namespace

void CashMgr::OnClickOpen_ChuXuGuan() {
    Flows::OpenWithData<GetMoneyStorageWindow>(NetData::Instance().IsLatest_SavingBox(),
                                               &HTTPNetMgr::SendSavingBoxRequest);
}

void CashMgr::OnClickGetGold_ChuXuGuan(int gold) {
    // The amount is fixed at the tap, so a refresh during the ad doesn't change the claim.
    const auto reply = RunState::Get<SavingBoxReceipt>().Begin([gold] {
        FloatMessage::Show(Constant::CashString::GetStorageGold);
        OpenClaim({.gold = gold, .type = PocketMoneyType::Storage});
    });
    if (!reply)
        return;
    const Action onAdFailed = [reply] {
        reply->onFail();
        Instance().AdsError();
    };
    Flows::WatchAd(
        AdRewardRealSlotEnum::ad_huoquchuxuguanjinbi, [reply] { Receive(*reply); }, onAdFailed);
}

} // namespace sorrelwick
