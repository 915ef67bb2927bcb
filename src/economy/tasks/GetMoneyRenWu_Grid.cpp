/*
 * Shows one grade task in a TaskRow and, once its claim has succeeded, stores and announces the
 * reward. The click hands CashMgr a callback with a copy of the task, which is meant for the
 * server's success and isn't reached when the pool checks refuse the tap.
 */
#include "economy/tasks/GetMoneyRenWu_Grid.h"

#include "economy/CashMgr.h"
#include "economy/claim/Claim.h"
#include "economy/common/Money.h"
#include "kernel/text/Format.h"
#include "net/NetData.h"
#include "platform/widgets/Button.h"
#include "ui/popup/FloatMessage.h"

namespace sorrelwick {
namespace {

void OnGetRewardSuccess(const Level_task& task) {
    const int coupons = Money::ParseInt(task.reward_red_packet_coupon);
    const int gold = Money::ParseInt(task.reward) / NetData::moneyMutile;
    NetData::Instance().SetGrandLvMoney(coupons);
    NetData::Instance().SetGrandLvGold(gold);

    // The button's label decides the kind of reward: one that reads 5元 pays coupons and is quoted
    // in the message, while a label without that sign pays gold. Both amounts are stored in either
    // case.
    const bool paysCoupons = task.button.find("元") != std::string::npos;
    FloatMessage::Show(paysCoupons ? Format("获得现金{0}", task.button) : Format("获取提现券{0}", gold));
    OpenClaim({.gold = paysCoupons ? coupons : gold, .type = PocketMoneyType::GrandLevel});
}

} // namespace

void GetMoneyRenWu_GridCell::Initialize() {
    m_row.ClaimButton().clicked += {this, &GetMoneyRenWu_GridCell::OnClickedGetMoney};
}

void GetMoneyRenWu_GridCell::UpdateContent(const GetMoneyRenWu_ItemData& item) {
    // A grade without a task shows default values instead of keeping those of the task before.
    m_task = item.data.level_task.value_or(Level_task{});
    m_row.Show({
        .reward = m_task.button,
        .goal = m_task.desc,
        .progressText =
            Format("<color=#FF5D5F>{0}</color>/{1}", m_task.task_degree, m_task.task_degree_limit),
        .degree = m_task.task_degree,
        .limit = m_task.task_degree_limit,
        .isTaken = m_task.last_finish_time != 0,
    });
}

void GetMoneyRenWu_GridCell::OnClickedGetMoney() {
    CashMgr& cash = CashMgr::Instance();
    cash.BtnClickDelay(m_row.ClaimButton(), 3);
    // By the time of the answer, the cell may be showing another task.
    cash.OnClickTiXian_DengjiRenWu(m_task.key, m_task.task_id, [task = m_task] { OnGetRewardSuccess(task); });
}

} // namespace sorrelwick
