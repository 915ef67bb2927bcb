/*
 * Shows the crit progress on a slider, raises it through ads and opens the pockets it has reached.
 * After an ad, the server verifies it, the progress is fetched again and the slider is tweened to
 * the new value, while OnChangeSlider carries labels and pockets along. The slider holds what the
 * player sees and m_process the value it is bound for. Taps on pockets are judged by m_process.
 */
#include "economy/crit/GetMoneyLuckyCritWindow.h"

#include "app/AppPlayMgr.h"
#include "economy/CashMgr.h"
#include "economy/common/Flows.h"
#include "economy/common/Money.h"
#include "game/GameRecords.h"
#include "net/HTTPNetMgr.h"
#include "net/NetData.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/UIView.h"
#include "resources/Constant.h"
#include "ui/popup/FloatMessage.h"

namespace sorrelwick {
namespace {

// A pocket's position here is also its index in the stored pocket data and in the cash-out, so the
// order has to match the server's.
constexpr CritPocket::Design Pockets[] = {
    {.yuan = 10, .percent = 25, .isEager = true},
    {.yuan = 30, .percent = 60, .glowsLate = true},
    {.yuan = 60, .percent = 100},
};
constexpr int PocketCount = std::ssize(Pockets);
constexpr SavedFlag HasBeenOpened{Constant::CashString::AutoWindows_Crit};
constexpr float RiseTime = 2;

} // namespace

void GetMoneyLuckyCritWindow::OnInit() {
    CashWindow::OnInit();
    // A reused instance keeps its pockets and its slider listener; without this check both would
    // be added again.
    if (!m_pockets.empty())
        return;
    for (const CritPocket::Design& design : Pockets)
        m_pockets.push_back(std::make_unique<CritPocket>(*this, design));
    GetSlider("Slider_jindu").valueChanged += {this, [this](float) { OnChangeSlider(); }};
}

void GetMoneyLuckyCritWindow::ResetValues() {
    AppPlayMgr::Instance().DespawnPrefabPool("star");
    HasBeenOpened.Set();
    SetActive("Go_Desc", false);
    FreshInfo();
    // FreshInfo can start a flash for a mark that was passed long ago. Hiding it afterwards leaves
    // just the yellow mark that Show has set.
    for (const auto& pocket : m_pockets)
        pocket->HideFlash();
}

void GetMoneyLuckyCritWindow::RegisterEvents() {
    const auto showDescription = [this] {
        SetActive("Go_Desc", true);
        GetUIView("Go_DescPanel").Show();
    };
    AddOnClickListener("Btn_adbaoji", {this, &GetMoneyLuckyCritWindow::WatchAd});
    AddOnClickListener("Btn_wenhao", {this, showDescription});
    AddOnClickListener("Btn_Back", {this, &GetMoneyLuckyCritWindow::HideDescription});
    for (int index = 0; index < PocketCount; ++index)
        AddOnClickListener(m_pockets[index]->GetButton(), {this, [this, index] { OpenPocket(index); }});
}

void GetMoneyLuckyCritWindow::FreshInfo() {
    const NetData& data = NetData::Instance();
    Slider& bar = GetSlider("Slider_jindu");
    // Assigned before the slider moves, because OnChangeSlider compares the bar with it.
    m_process = Snapped(data.CurrentCritDegree());
    bar.SetValue(m_process);
    // A rise that is still running would pull the bar away from zero again.
    if (bar.Value() == 0)
        Tween::KillAll(bar);
    for (int index = 0; index < PocketCount; ++index)
        m_pockets[index]->Show(data.IsLuckyCritPocketOpened(index), data.GetLuckCritPockMoney(index),
                               m_process);
    // Run once more now that Show has told the pockets whether they are open; a step raised by
    // SetValue above came too early for that.
    OnChangeSlider();
}

void GetMoneyLuckyCritWindow::OnChangeSlider() {
    const float bar = Snapped(GetSlider("Slider_jindu").Value());
    SetText("Txt_dangqianjindu", Format("{0:F0}%", bar * 100));
    SetActive("Btn_adbaoji", bar < 1);
    SetActive("Txt_Done", bar >= 1);
    // Shows only on the way up, with more than 0.002 left to go and the bar at least a fifth full.
    // For a target of 0.6, that is from 0.2 to just under 0.598.
    SetActive("Go_ProcessWhit", m_process > bar + 0.002f && bar >= 0.2f);
    for (const auto& pocket : m_pockets)
        pocket->FollowBar(bar, m_process);
}

// Marks are tested with >=, so a progress a hair under 0.6 would keep the second pocket shut.
// Returning the mark itself makes the test hold.
float GetMoneyLuckyCritWindow::Snapped(float progress) const {
    for (const auto& pocket : m_pockets)
        if (Approximately(progress, pocket->Mark()))
            return pocket->Mark();
    return progress;
}

void GetMoneyLuckyCritWindow::WatchAd(const InputUIOnClickEvent& click) {
    BtnCanClickControl(click, 1);
    // An ad that fails is not worth a message here: the bar simply stays where it is.
    Flows::WatchAd(AdRewardRealSlotEnum::ad_baoji, {this, &GetMoneyLuckyCritWindow::VerifyAd},
                   [] { CashMgr::Instance().ChangeMusicSetting(true); });
}

void GetMoneyLuckyCritWindow::VerifyAd() {
    const auto onVerified = [this] { Flows::After(0.1f, {this, &GetMoneyLuckyCritWindow::FetchProgress}); };
    HTTPNetMgr::Instance()->SendTaskLuckyCritAdRewardRequest({this, onVerified});
    Flows::RefreshSavingBoxAfter(0.4f);
    CashMgr::Instance().ChangeMusicSetting(true);
}

void GetMoneyLuckyCritWindow::FetchProgress() {
    HTTPNetMgr::Instance()->SendTaskLucky_critRequest({this, &GetMoneyLuckyCritWindow::RaiseBar});
}

void GetMoneyLuckyCritWindow::RaiseBar() {
    // Set before the tween, since OnChangeSlider passes it to the pockets as the target. On a rise
    // from 0.1 to 0.3, the 25% pocket shakes from the first step, and a tap on it is accepted
    // before the bar gets there.
    m_process = Snapped(NetData::Instance().CurrentCritDegree());
    Tweens::SliderValue(GetSlider("Slider_jindu"), m_process, RiseTime);
    BtnCanClickControl(GetButton("Btn_adbaoji"), RiseTime);
}

void GetMoneyLuckyCritWindow::OpenPocket(int index) {
    const CritPocket& pocket = *m_pockets[index];
    if (m_process < pocket.Mark()) {
        FloatMessage::Show(
            Format("暴击进度达到<color=#45BC00>{0}%</color>即可领取，快去暴击吧", pocket.Percent()));
    } else if (pocket.IsOpened()) {
        FloatMessage::Show(Constant::CashString::HasGetPocket);
    } else {
        const int gold = Money::ParseInt(NetData::Instance().GetLuckCritPockMoney(index));
        CashMgr::Instance().OnClickGetMoney_BaoJiHongBao(index, gold,
                                                         {this, [this, index] { OnPocketPaid(index); }});
    }
}

// Runs twice for one payout, as the claim window opens and as it closes, so the burst plays each
// time. PresentAgain then rebuilds the view from the stored data, and does nothing if this window
// has begun to close.
void GetMoneyLuckyCritWindow::OnPocketPaid(int index) {
    m_pockets[index]->PlayOpening();
    Flows::After(0.1f, {this, &GetMoneyLuckyCritWindow::PresentAgain});
}

void GetMoneyLuckyCritWindow::HideDescription() {
    // Go_Desc is switched off in the callback and not at once, so CloseSelfWinodw still takes the
    // description for open while its panel is leaving.
    CashMgr::Instance().CloseUIView(GetUIView("Go_DescPanel"),
                                    {this, [this] { SetActive("Go_Desc", false); }});
}

void GetMoneyLuckyCritWindow::CloseSelfWinodw() {
    // Asked before the description is looked at, so Escape cannot dismiss that either while
    // Btn_Close is hidden. Btn_Back calls HideDescription directly and does not depend on this
    // check.
    if (!CanClose())
        return;
    if (GetGameObject("Go_Desc").IsActiveSelf())
        HideDescription();
    else
        BeginClose();
}

} // namespace sorrelwick
