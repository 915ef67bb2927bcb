/*
 * Serves the day's tasks and the grade tasks: it turns the records in NetData into list items and
 * sends the claims. Each of the two kinds of claim has its own pending request in the run state,
 * so a daily claim in progress doesn't stand in for a grade claim. The lists are built anew at
 * each call. A claim goes to the server with the task's key and id, and the reward follows from
 * the success callback.
 */
#include "app/AppBoot.h"
#include "economy/CashMgr.h"
#include "economy/claim/Claim.h"
#include "economy/common/Money.h"
#include "economy/common/OpenWithData.h"
#include "economy/common/PendingRequest.h"
#include "economy/tasks/GetMoneyDailyTaskWindow.h"
#include "economy/tasks/GetMoneyDailyTask_Grid.h"
#include "economy/tasks/GetMoneyRenWu_Grid.h"
#include "kernel/timer/ITimeManager.h"
#include "net/NetData.h"
#include "ui/popup/FloatMessage.h"

#include <span>

namespace sorrelwick {
namespace {

constexpr std::uint32_t SecondsBetweenDailyTaskRequests = 3;
/// Grades are paid only while the coupon pool holds between these many yuan.
constexpr double SmallestPool = 1;
constexpr double LargestPool = 299;

struct DailyTaskClaim : PendingRequest {};
struct GradeClaim : PendingRequest {};

} // namespace

void CashMgr::OnClickOpen_MeiRiRenWu() {
    const std::uint32_t now = AppBoot::Time().GetLocalTimeStampSeconds();
    // With the last request at second 100, a tap at 102 is turned away and one at 103 goes
    // through.
    if (now - NetData::Instance().RequestTimer_DailyTask() < SecondsBetweenDailyTaskRequests)
        Flows::FloatRequestFailed();
    else
        Flows::FetchAndOpen<GetMoneyDailyTaskWindow>(&HTTPNetMgr::SendTask_Daily_Task_GetRequest);
}

std::vector<GetMoneyDailyTask_ItemData> CashMgr::GetProduct_MeiRiRenWu() const {
    std::vector<GetMoneyDailyTask_ItemData> items;
    if (const auto tasks = NetData::Instance().TaskListItem_DailyTask())
        for (const Task_listItem& task : *tasks)
            if (!task.key.empty())
                items.push_back({task});
    return items;
}

void CashMgr::OnClickWithdraw__MeiRiRenWu(std::string_view key, std::string_view id, int rawReward) {
    const auto reply = RunState::Get<DailyTaskClaim>().Begin([rawReward] {
        Flows::After(0.3f, [] { HTTPNetMgr::Instance()->SendTask_Daily_Task_GetRequest(); });
        OpenClaim({.gold = rawReward / NetData::moneyMutile, .type = PocketMoneyType::TaskDaily});
    });
    if (reply)
        HTTPNetMgr::Instance()->SendWithdrawDailyTaskSubmitRequest(reply->onSuccess, reply->onFail, key, id);
}

std::optional<GetMoneyRenWu_ItemData> CashMgr::GetTopItem_RenWu() const {
    const auto grades = NetData::Instance().GetGrandLevelData();
    // The front grade is shown apart, finished or not, and GetProduct_RenWu starts at the second,
    // so the front one isn't listed twice. Both need a stored list to hold at least one grade,
    // because front and subspan(1) are undefined on an empty one.
    if (!grades || !grades->front().level_task)
        return std::nullopt;
    return GetMoneyRenWu_ItemData{grades->front()};
}

std::vector<GetMoneyRenWu_ItemData> CashMgr::GetProduct_RenWu() const {
    std::vector<GetMoneyRenWu_ItemData> items;
    if (const auto grades = NetData::Instance().GetGrandLevelData())
        for (const Level_rewardsItem& grade : std::span(*grades).subspan(1))
            if (grade.level_task && grade.level_task->last_finish_time == 0)
                items.push_back({grade});
    return items;
}

void CashMgr::OnClickTiXian_DengjiRenWu(std::string_view key, std::string_view id, const Action& onSuccess) {
    const std::string poolText = NetData::Instance().PlayerAccountCoupon();
    // The limits themselves pass: 1 and 299 are accepted, 299.5 is refused as unavailable and 0.5
    // as too small. Missing text is tested before the number, so that an unknown pool isn't
    // treated as an empty one.
    const double pool = Money::ParseDecimal(poolText);
    // Before the user information has come the pool is unknown: the player is warned, and the server decides.
    if (poolText.empty()) {
        Flows::FloatUnavailable();
    } else if (pool > LargestPool) {
        Flows::FloatUnavailable();
        return;
    } else if (pool < SmallestPool) {
        FloatMessage::Show("提现池金额不足");
        return;
    }
    // Begun after the checks, so a refused tap leaves no claim pending.
    if (const auto reply = RunState::Get<GradeClaim>().Begin(onSuccess))
        HTTPNetMgr::Instance()->SendTaskSubmit_GrandLevelRequest(reply->onSuccess, reply->onFail, key, id);
}

void CashMgr::QiangTanGuangGaoRenWu() {
    HTTPNetMgr::Instance()->SendTaskGetLuckyPocket2Request();
}

void CashMgr::QiangTanAdsSuccess() {
    HTTPNetMgr::Instance()->SendTaskQiangTanGuangGaoAdRewardRequest();
}

} // namespace sorrelwick
