/*
 * Runs a tab whose two halves each keep a choice, mark it and draw its progress. FresnInfo redraws
 * both at opening and at each user info event; the grid's cells call back into MarkIfChosen, which
 * puts the marker on the chosen product again. Taps arrive at CashBeChose and CouponBeChose, and
 * the cash button passes the chosen product to its own Order().
 */
#include "economy/withdrawal/GetMoney_TiXian_v20220114Window.h"

#include "economy/CashMgr.h"
#include "economy/common/Money.h"
#include "net/NetData.h"
#include "net/NetEvents.h"
#include "resources/Constant.h"
#include "ui/popup/FloatMessage.h"

namespace sorrelwick {

namespace {

using Page = GetMoney_TiXian_v20220114Window;

constexpr int CouponTargets[] = {300, 400, 500};
constexpr std::string_view ChooseFirst = "请选择提现的金额面值";

/// Puts the marker on the choice's ground, behind its texts.
void Mark(SceneObject& marker, SceneObject& choice) {
    // The parent changes first, because the sibling order set below counts among the new parent's
    // children.
    marker.SetParent(&choice);
    marker.Transform().SetAnchoredPosition({1, 1});
    marker.SetAsFirstSibling();
    marker.SetActive(true);
}

} // namespace

void Page::OnOpen() {
    CashTabPage::OnOpen();
    FresnInfo();
    CashMgr::Instance().PlayHalfInterstitialAd(1);

    for (const int yuan : CouponTargets) {
        const std::string button = Format("Btn_{0}", yuan);
        // The name and the amount are copied into the handler, as both loop variables are gone
        // when a tap comes.
        AddOnClickListener(button,
                           {this, [this, button, yuan] { CouponBeChose(GetGameObject(button), yuan); }});
    }
    AddOnClickListener("Btn_TiXianCash", {this, &Page::On_Btn_TiXianCash_Clicked});
    AddOnClickListener("Btn_TiXianCoupon", {this, &Page::On_Btn_TiXianCoupon_Clicked});
    AddOnClickListener("Btn_WatchAds", [] { CashMgr::Instance().OnClickWatchAds_TiXian(); });
    AddEventListener<RefreshUseInfoDataEventArgs>({this, &Page::FresnInfo});
}

void Page::FresnInfo() {
    Get<GetMoneyWatchAds_GridView>("Go_GridView").ShowProducts();
    FreshAccountInfo();
    FreshRequestCash();
    FreshRequestCoupon();
}

void Page::FreshAccountInfo() {
    const NetData& data = NetData::Instance();
    SetText("Txt_couponYuan", Format("{0}元", data.PlayerAccountCoupon()));
    SetText("Txt_couponNum", data.PlayerAccountCouponNum());
    SetText("Txt_cashYuan", Format("{0}元", data.PlayerAccountMoney()));
    SetText("Txt_cashNum", data.PlayerAccountGoldStr());
}

void Page::CashBeChose(const GetMoneyWatchAds_ItemData& item, SceneObject& cell) {
    // Stored before MarkIfChosen, which compares the cell's item with m_product.
    m_product = item;
    MarkIfChosen(item, cell);
    FreshRequestCash();
}

void Page::MarkIfChosen(const GetMoneyWatchAds_ItemData& item, SceneObject& cell) {
    SceneObject& marker = GetGameObject("Trans_BeChoseCash");
    // Ids are compared because a refresh brings new copies of the items. A cell that now shows
    // another product hides the marker only while it is still the parent, so it cannot hide one
    // that has already moved to the right cell.
    if (m_product && m_product->data.id == item.data.id)
        Mark(marker, cell);
    else if (marker.Parent() == &cell)
        marker.SetActive(false);
}

void Page::FreshRequestCash() {
    const int gold = NetData::Instance().PlayerAccountGold();
    // Zero stands both for no choice and for a product without a price. They part below: the first
    // keeps the withdraw button, the second gets the ad button.
    const int need = m_product ? m_product->NeedGold().value_or(0) : 0;
    SetActive("Go_RequestCash", m_product.has_value());
    SetImageFillAmount("Img_ProcessCash", Money::Fill(gold, need));
    // Gold is not capped here, so this can read "5000/3000".
    SetText("Txt_tixianquanjindu", Format("{0}/{1}", gold, need));
    SetText("Txt_xiaohaotixianquan", Format(Constant::CashString::NeedGoldCost, need));

    // Before a choice the withdraw button stays, to ask for one.
    const bool offersWithdrawal = !m_product || (need > 0 && gold >= need);
    // Just one of the two buttons shows. For a need of 3000, 2999 gold brings the ad button and
    // 3000 the withdraw button.
    SetActive("Btn_TiXianCash", offersWithdrawal);
    SetActive("Btn_WatchAds", !offersWithdrawal);
}

void Page::CouponBeChose(SceneObject& button, int yuan) {
    m_couponYuan = yuan;
    Mark(GetGameObject("Trans_BeChoseCoupon"), button);
    FreshRequestCoupon();
}

void Page::FreshRequestCoupon() {
    SetActive("Go_RequestCoupon", m_couponYuan.has_value());
    // The panel is hidden without a choice, so its texts can wait.
    if (!m_couponYuan)
        return;
    const NetData& data = NetData::Instance();
    const int have = data.PlayerAccountCouponNumInt();
    // Converts the target from yuan into the unit of the coupon count, so that both sides of the
    // fraction match.
    const int need = *m_couponYuan * Money::GoldPerYuan;
    SetText("Txt_processYuanCoupon",
            Format("提现进度:{0}元/{1}元", data.PlayerAccountCoupon(), *m_couponYuan));
    SetText("Txt_processCoupon", Format("{0}/{1}", have, need));
    SetImageFillAmount("Img_ProcessCoupon", Money::Fill(have, need));
}

void Page::On_Btn_TiXianCash_Clicked() {
    // The button shown above is only a first sieve; Order() checks the gold again, and the account
    // bindings too.
    if (m_product)
        m_product->Order();
    else
        FloatMessage::Show(ChooseFirst);
}

void Page::On_Btn_TiXianCoupon_Clicked() {
    FloatMessage::Show(m_couponYuan ? "提现池金额不足" : ChooseFirst);
}

} // namespace sorrelwick
