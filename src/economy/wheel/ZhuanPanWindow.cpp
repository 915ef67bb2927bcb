/*
 * Runs a draw from the button to the prize while the wheel covers the waiting. A press starts the
 * spin, then a free draw goes straight to the server while any other first needs an ad and its
 * confirmation. The answer gives the wheel its sector, and `Update` presents the prize once the
 * wheel has stopped there. `m_prize` links the two: it is set only while the wheel runs on to a
 * drawn prize.
 */
#include "economy/wheel/ZhuanPanWindow.h"

#include "economy/CashMgr.h"
#include "economy/common/Flows.h"
#include "net/HTTPNetMgr.h"
#include "net/NetData.h"
#include "net/NetEvents.h"
#include "platform/loop/FrameTime.h"
#include "platform/widgets/Image.h"
#include "ui/popup/FloatMessage.h"

namespace sorrelwick {
namespace {

/// How long the wheel turns before an ad starts, and before the server's answer is let show.
constexpr float Suspense = 2;

} // namespace

void ZhuanPanWindow::OnOpen() {
    RefreshUI();
    m_spin = {};
    m_prize.reset();

    const auto close = [this](const InputUIOnClickEvent& click) {
        BtnCanClickControl(click, 1);
        CloseSelfWinodw();
    };
    AddOnClickListener("Btn_choujiang", {this, &ZhuanPanWindow::On_Btn_choujiang_Clicked});
    AddOnClickListener("Btn_close", {this, close});
    AddOnClickListener("Btn_gailvgongshi", {this, &ZhuanPanWindow::ShowOdds});
    AddOnClickListener("Btn_CloseGaiLv", {this, &ZhuanPanWindow::HideOdds});
    AddEventListener<HTTPMsgReceive_LotteryDrawInfoEventArgs>({this, &ZhuanPanWindow::RefreshUI});
}

void ZhuanPanWindow::Update() {
    const bool hasStopped = m_spin.Advance(FrameTime::Delta());
    GetTransform("Go_spiner").SetLocalEulerAngles({0, 0, m_spin.Angle()});
    // The wheel also stops without a prize, after a failed draw or a bare `StartSpin`. The
    // exchange clears `m_prize` first, so each prize is presented once.
    if (hasStopped && m_prize)
        Present(*std::exchange(m_prize, std::nullopt));
}

void ZhuanPanWindow::RefreshUI() {
    const CashMgr& cash = CashMgr::Instance();
    const bool isFree = cash.ChouJiang_CanFreeChou();
    const int drawsLeft = cash.ChouJiang_LeftNum();
    SetActive("Go_freeChou", isFree);
    SetActive("Go_adChou", !isFree);
    SetActive("Txt_num", !isFree);
    SetText("Txt_num", Format("剩余次数：{0}", drawsLeft));

    // Only when there is neither a free draw nor one left do the button and its icon borrow the
    // material of `Img_temp`.
    const auto look = isFree || drawsLeft > 0 ? nullptr : GetImage("Img_temp").GetMaterial();
    GetImage("Img_button").SetMaterial(look);
    GetImage("Img_adicon").SetMaterial(look);
    // This also runs for every lottery information event, so such an answer closes an open odds
    // panel.
    HideOdds();
}

void ZhuanPanWindow::ShowOdds(const InputUIOnClickEvent& click) {
    BtnCanClickControl(click, 3);
    if (m_spin.IsSpinning())
        FloatMessage::Show("正在抽奖，请稍后点击");
    else
        SetActive("Go_GaiLv", true);
}

void ZhuanPanWindow::On_Btn_choujiang_Clicked() {
    const CashMgr& cash = CashMgr::Instance();
    const bool isFree = cash.ChouJiang_CanFreeChou();
    if (m_spin.IsSpinning() || (!isFree && cash.ChouJiang_LeftNum() <= 0))
        return;
    // Spinning starts before any request goes out, so the check above already turns away a second
    // press.
    StartSpin();
    if (isFree)
        RequestDraw();
    else
        Flows::After(Suspense, {this, &ZhuanPanWindow::WatchAd});
}

void ZhuanPanWindow::WatchAd() {
    Flows::WatchAd(AdRewardRealSlotEnum::ad_choujiang, {this, &ZhuanPanWindow::VerifyAd},
                   {this, &ZhuanPanWindow::OnAdFailed});
}

void ZhuanPanWindow::VerifyAd() {
    // The draw is asked for only after the server has accepted the ad reward; a refusal ends the
    // spin as a failed draw.
    HTTPNetMgr::Instance()->SendTaskSpinWheelAdRewardRequest({this, &ZhuanPanWindow::RequestDraw},
                                                             {this, &ZhuanPanWindow::OnDrawFailed},
                                                             "lottery_draw_inspire_ad");
    // Runs as soon as the request is sent, without waiting for its answer. `OnAdFailed` makes the
    // same call, so both outcomes of the ad restore the setting.
    CashMgr::Instance().ChangeMusicSetting(true);
}

void ZhuanPanWindow::RequestDraw() {
    CashMgr::Instance().ChouJiang_GetChouJiangAnswer({this, &ZhuanPanWindow::OnDrawn},
                                                     {this, &ZhuanPanWindow::OnDrawFailed});
}

void ZhuanPanWindow::OnDrawn() {
    const NetData& data = NetData::Instance();
    // Copied before the delay, because a later answer could replace what `NetData` holds in the
    // meantime.
    const Prize prize{.id = data.Get_LotteryDraw_award_id(),
                      .rawAmount = data.Get_LotteryDraw_award_num(),
                      .type = data.Get_LotteryDraw_award_type()};
    Flows::After(Suspense, {this, [this, prize] { RunOnTo(prize); }});
}

void ZhuanPanWindow::RunOnTo(const Prize& prize) {
    // An answer that outlived its time-out finds the wheel at rest, or busy with the next draw. It has been
    // booked all the same.
    if (m_prize)
        Present(*std::exchange(m_prize, std::nullopt));
    StartStopSpin(NetData::Instance().Get_LotteryDrawInfo_AwardIndex(prize.id));
    // `StopAt` leaves a turning wheel turning, and `Update` presents the prize later. A resting
    // wheel is merely put on the sector and will never report a stop, so the prize is presented
    // here.
    if (m_spin.IsSpinning())
        m_prize = prize;
    else
        Present(prize);
    // Forced, since the stored counts date from before this draw.
    CashMgr::Instance().ChouJiang_RefreshZhuanpanInfo({}, true);
}

void ZhuanPanWindow::Present(const Prize& prize) {
    CashMgr::Instance().SpinWheelDoneOpenWindows_ChouJiang(prize.id, prize.rawAmount, prize.type);
}

void ZhuanPanWindow::OnAdFailed() {
    OnDrawFailed();
    CashMgr::Instance().ChangeMusicSetting(true);
}

void ZhuanPanWindow::OnDrawFailed() {
    // With a prize set, the wheel is already on its way to that sector and must not be sent to the
    // upright position instead.
    if (!m_prize)
        m_spin.StopEmpty();
    FloatMessage::Show("抽奖失败，请重试");
}

void ZhuanPanWindow::CloseSelfWinodw() {
    if (m_spin.IsSpinning())
        return;
    if (GetGameObject("Go_GaiLv").IsActiveSelf())
        HideOdds();
    else
        Close();
}

// Returns true even when closing was refused, so Escape counts as handled while the wheel turns.
bool ZhuanPanWindow::OnEscapeActive() {
    CloseSelfWinodw();
    return true;
}

} // namespace sorrelwick
