/*
 * Maps a daily task onto a TaskRow and sends its claim. The cell keeps a copy of the task, from
 * which the click handler takes the key, the id and the reward.
 */
#include "economy/tasks/GetMoneyDailyTask_Grid.h"

#include "economy/CashMgr.h"
#include "economy/common/Money.h"
#include "kernel/text/Format.h"
#include "platform/widgets/Button.h"

namespace sorrelwick {

void GetMoneyDailyTask_GridCell::Initialize() {
    m_row.ClaimButton().clicked += {this, &GetMoneyDailyTask_GridCell::OnClickeGetMoney};
}

void GetMoneyDailyTask_GridCell::UpdateContent(const GetMoneyDailyTask_ItemData& item) {
    m_task = item.data;
    const bool isTaken = m_task.finish_times > 0;
    const int limit = m_task.task_degree_limit;
    // A taken task shows as full whatever degree the server sends, and others are capped: 12 of 10
    // reads 10/10.
    const int degree = isTaken ? limit : std::min(m_task.task_degree, limit);
    // In this list the server sends the reward as the description, and the goal as the button's label.
    m_row.Show({
        .reward = m_task.desc,
        .goal = m_task.button,
        .progressText = Format("{0}/{1}", degree, limit),
        .degree = degree,
        .limit = limit,
        .isTaken = isTaken,
    });
}

void GetMoneyDailyTask_GridCell::OnClickeGetMoney() {
    // The reward goes out raw; OnClickWithdraw__MeiRiRenWu divides it into gold.
    CashMgr::Instance().OnClickWithdraw__MeiRiRenWu(m_task.key, m_task.task_id,
                                                    Money::ParseInt(m_task.reward));
}

} // namespace sorrelwick
