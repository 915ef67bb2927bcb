/*
 * Opens the crit window and cashes out its pockets. A cash-out submits the pocket's task and opens
 * the claim window once the server agrees. All pockets share one pending request, so a tap on
 * another pocket is dropped until the first has ended.
 */
#include "economy/CashMgr.h"
#include "economy/claim/Claim.h"
#include "economy/common/OpenWithData.h"
#include "economy/common/PendingRequest.h"
#include "economy/crit/GetMoneyLuckyCritWindow.h"
#include "economy/withdrawal/GetMoneyWatchAds_Grid.h"
#include "net/NetData.h"
#include "net/records/TaskRecords.h"

namespace sorrelwick {
namespace {

// A type of its own keeps this wait apart from those of other cash-outs.
struct CritCashOut : PendingRequest {};

} // namespace

void CashMgr::OnClickOpen_BaoJiHongBao() {
    Flows::OpenWithData<GetMoneyLuckyCritWindow>(NetData::Instance().IsLatest_TaskLucky_Crit(),
                                                 &HTTPNetMgr::SendTaskLucky_critRequest);
    // Sent on each open, even when the crit data is fresh.
    HTTPNetMgr::Instance()->SendWithdrawProductsRequest([] { Instance().GetProductList_TiXian(); });
}

void CashMgr::OnClickGetMoney_BaoJiHongBao(int index, int gold, const Action& onSuccess) {
    NetData& data = NetData::Instance();
    const auto pockets = data.LuckyCritPocket();
    // The index comes from the window's fixed pockets, but the list is the stored one and may be
    // absent or shorter.
    if (!pockets || index < 0 || index >= std::ssize(*pockets))
        return;
    // `onSuccess` runs as the claim window opens, and again as it closes.
    const auto reply = RunState::Get<CritCashOut>().Begin([gold, onSuccess] {
        OpenClaim({.gold = gold, .nextAction = onSuccess, .type = PocketMoneyType::LuckyCrit});
        onSuccess();
    });
    if (!reply)
        return;

    const Task_listItem& task = (*pockets)[static_cast<std::size_t>(index)];
    data.SetMoneyLuckyCritKey(task.key);
    data.SetMoneyLuckyCritID(task.task_id);
    HTTPNetMgr::Instance()->SendWithdrawLuckyCritTaskSubmitRequest(reply->onSuccess, reply->onFail, task.key,
                                                                   task.task_id);
    // Both delays count from the tap and not from the reply, so the refreshes go out even if the
    // submission fails.
    Flows::RefreshUserInfoAfter(0.3f);
    Flows::RefreshSavingBoxAfter(0.5f);
}

} // namespace sorrelwick
