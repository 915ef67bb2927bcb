/*
 * Turns stored products into grid cells and a tap into an order. The view hands CashMgr's items to
 * the cells; each cell keeps a copy and reports to its page, if it has one, which places the
 * marker. A purchase goes through the item's Order(), which leaves the checks and the request to
 * CashMgr.
 */
#include "economy/withdrawal/GetMoneyWatchAds_Grid.h"

#include "economy/CashMgr.h"
#include "economy/common/Money.h"
#include "economy/withdrawal/GetMoney_TiXian_v20220114Window.h"
#include "platform/template/Properties.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"

#include <algorithm>

namespace sorrelwick {

std::optional<int> GetMoneyWatchAds_ItemData::NeedGold() const {
    return Money::GoldFromYuan(data.actual_price);
}

void GetMoneyWatchAds_ItemData::Order() const {
    CashMgr& cash = CashMgr::Instance();
    if (const auto needGold = NeedGold(); needGold && cash.CheckLocalCanWithDraw(*needGold))
        cash.OnClickGetMoney_TiXian(data.id, data.name);
}

void GetMoneyWatchAds_GridCell::Configure(const Properties& properties) {
    properties.Require("price", m_price);
    properties.Require("count", m_count);
    properties.Read("getMoney", m_getMoney);
    properties.Read("watchAds", m_watchAds);
    properties.Read("window", m_window);
}

void GetMoneyWatchAds_GridCell::Initialize() {
    Object().RequireComponent<Button>().clicked += {this, &GetMoneyWatchAds_GridCell::OnClickSelf};
    if (m_getMoney)
        m_getMoney->clicked += {this, &GetMoneyWatchAds_GridCell::OnClickedGetMoney};
    if (m_watchAds)
        m_watchAds->clicked += {this, &GetMoneyWatchAds_GridCell::OnClickWatchAds};
}

void GetMoneyWatchAds_GridCell::UpdateContent(const GetMoneyWatchAds_ItemData& item) {
    m_item = item;
    const WithdrawProductsData& product = m_item.data;
    m_price->SetText(product.name);
    // Held at zero: 3 allowed and 1 used leaves 2, while 3 allowed and 4 used shows 0 and not -1.
    m_count->SetText(Format("剩{0}次", std::max(product.withdraw_times - product.has_withdraw_times, 0)));
    // Needs the new m_item, since this cell may still carry the marker of its former product.
    if (m_window)
        m_window->MarkIfChosen(m_item, Object());
}

void GetMoneyWatchAds_GridCell::OnClickSelf() {
    if (m_window)
        m_window->CashBeChose(m_item, Object());
}

void GetMoneyWatchAds_GridCell::OnClickWatchAds() {
    CashMgr::Instance().OnClickWatchAds_TiXian();
}

void GetMoneyWatchAds_GridView::Configure(const Properties& properties) {
    GridView::Configure(properties);
    properties.Require("empty", m_empty);
}

void GetMoneyWatchAds_GridView::ShowProducts() {
    UpdateContents(CashMgr::Instance().GetProductList_TiXian());
    // Comes after UpdateContents, so that the count is that of the new list.
    m_empty->SetActive(ItemCount() == 0);
}

void GetMoneyWatchAds_GridView::ShowProductsFromStart() {
    ShowProducts();
    JumpTo(0);
}

} // namespace sorrelwick
