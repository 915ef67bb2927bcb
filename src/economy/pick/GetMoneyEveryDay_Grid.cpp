/*
 * Shows one amount of the daily pick and starts its cash-out. UpdateContent keeps a copy of the
 * record and the click handler works from that copy, so a tap acts on the amount the cell is
 * showing. The click is connected in Initialize and not at each update, which would add a further
 * handler whenever the cell is reused.
 */
#include "economy/pick/GetMoneyEveryDay_Grid.h"

#include "economy/CashMgr.h"
#include "kernel/text/Format.h"
#include "platform/template/Properties.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "resources/Constant.h"
#include "ui/popup/FloatMessage.h"

namespace sorrelwick {
namespace {

constexpr float FullDegree = 100;

} // namespace

void GetMoneyEveryDay_GridCell::Configure(const Properties& properties) {
    properties.Require("price", m_price);
    properties.Require("priceDesc", m_priceDesc);
    properties.Require("process", m_process);
    properties.Require("processTxt", m_processTxt);
    properties.Require("getMoney", m_getMoney);
}

void GetMoneyEveryDay_GridCell::Initialize() {
    m_getMoney->clicked += {this, &GetMoneyEveryDay_GridCell::OnClickeGetMoney};
}

void GetMoneyEveryDay_GridCell::UpdateContent(const GetMoneyEveryDay_ItemData& item) {
    m_pick = item.data;
    m_price->SetText(m_pick.amount_desc);
    m_priceDesc->SetText(Format(Constant::CashString::RewardProcess, m_pick.amount_desc));
    if (m_pick.show_strategy == "percent") {
        // The degree runs up to 100 while the bar takes a share of one: 37.5 fills 0.375 and reads
        // 37.50%.
        m_process->SetFillAmount(m_pick.degree / FullDegree);
        m_processTxt->SetText(Format("{0:F2}%", m_pick.degree));
    } else if (m_pick.show_strategy == "number") {
        m_processTxt->SetText(Format("{0}", m_pick.degree));
    }
}

void GetMoneyEveryDay_GridCell::OnClickeGetMoney() {
    CashMgr& cash = CashMgr::Instance();
    // At 99.9 the tap just shows a message; from 100 on, CheckLocalCanWithDraw decides whether the
    // request is made.
    if (m_pick.degree < FullDegree)
        FloatMessage::Show(Constant::CashString::NotProcessEnought);
    else if (cash.CheckLocalCanWithDraw(0))
        cash.OnClickGetMoney_MeiRiLingQian(m_pick.task_key, m_pick.amount_desc);
}

} // namespace sorrelwick
