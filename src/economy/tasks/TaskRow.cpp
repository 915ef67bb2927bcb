/*
 * Binds the widgets of a task row from its template and fills them from a `Content`. `Configure`
 * has to run before `Show`, which uses each widget without a check.
 */
#include "economy/tasks/TaskRow.h"

#include "economy/common/Money.h"
#include "platform/template/Properties.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace sorrelwick {

void TaskRow::Configure(const Properties& properties) {
    properties.Require("reward", m_reward);
    properties.Require("goal", m_goal);
    properties.Require("process", m_process);
    properties.Require("processTxt", m_processTxt);
    properties.Require("getMoney", m_getMoney);
    properties.Require("cantGetMoney", m_cantGetMoney);
    properties.Require("hasTaken", m_hasTaken);
}

void TaskRow::Show(const Content& content) const {
    m_reward->SetText(content.reward);
    m_goal->SetText(content.goal);
    m_processTxt->SetText(content.progressText);
    m_process->SetFillAmount(Money::Fill(content.degree, content.limit));

    // A task at 3 of 10 shows `cantGetMoney`, and at 10 of 10 `getMoney`; once taken, neither
    // shows, whatever the degree. A limit of 0 counts as full.
    const bool isFull = content.degree >= content.limit;
    m_getMoney->Object().SetActive(!content.isTaken && isFull);
    m_cantGetMoney->SetActive(!content.isTaken && !isFull);
    m_hasTaken->SetActive(content.isTaken);
}

} // namespace sorrelwick
