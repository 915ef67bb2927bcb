/*
 * Presents one claim, either as a closed packet to open through an ad or as a result shown at
 * once. ReadOpenParams has to run first, since the other steps work on the Visit it creates.
 * ResetValues then lays out the window, and OnWatchAdsSuccess turns it to the result, directly for
 * rewards already paid or after the ad for packets. Arriving user information redraws the amounts
 * through FreshInfo. CloseSelfWinodw runs the claim's next action.
 */
#include "economy/claim/GetMoneyTakeItWindow.h"

#include "app/AppBoot.h"
#include "economy/CashMgr.h"
#include "economy/common/Flows.h"
#include "economy/common/Money.h"
#include "economy/wheel/ZhuanPanWindow.h"
#include "economy/withdrawal/GetMoneyWatchAdsWindow.h"
#include "game/GameCtr.h"
#include "game/windows/Game_MainWindow.h"
#include "kernel/event/IEventManager.h"
#include "net/HTTPNetMgr.h"
#include "net/NetData.h"
#include "net/NetEvents.h"
#include "platform/widgets/Text.h"
#include "resources/audio/AudioMgr.h"
#include "ui/window/UIManager.h"

#include <cmath>

namespace sorrelwick {

namespace {

/// How far each of two amounts lies from the middle.
constexpr float LineOffset = 75;

struct Amounts {
    /// In yuan.
    std::string coupon;
    // Kept as text like the coupon, because GetGrandLvGold is passed on as it comes. ShowAmounts
    // parses both to find the zeros.
    std::string gold;
};

// Four types show the gold carried by the claim, the others what NetData holds at the time of the
// call. A level packet's claim.gold is therefore not its revealed amount; it serves the plain
// take.
Amounts AmountsOf(const Claim& claim) {
    const NetData& data = NetData::Instance();
    using enum PocketMoneyType;
    switch (claim.type) {
        case LuckPocket: return {data.GetLuckPocketCoupon(), std::to_string(data.GetLuckPocketReward())};
        case LevelPass: return {data.GetLevelCouponReward(), std::to_string(data.GetLevelGoldReward())};
        case WatchTv: return {data.GetWithDrawAdRewardCoupon(), std::to_string(data.GetWithDrawAdReward())};
        case GrandLevel: return {data.GetGrandLvCoupon(), data.GetGrandLvGold()};
        case LuckyCrit:
        case TaskDaily:
        case SpineWheel:
        case Storage: return {{}, std::to_string(claim.gold)};
        case None: break;
    }
    return {};
}

// Written as exclusions, so a type added to PocketMoneyType counts as paid, and is revealed
// without an ad, unless it is named here.
bool IsPaidAlready(PocketMoneyType type) {
    using enum PocketMoneyType;
    return type != None && type != LuckPocket && type != LevelPass;
}

bool HasTakenALevelPacket() {
    return NetData::Instance().TotalLevelPocketGetNum() > 0;
}

void PlaceLine(SceneObject& line, bool isShown, float y) {
    line.SetActive(isShown);
    line.Transform().SetAnchoredPosition({line.Transform().AnchoredPosition().x, y});
}

} // namespace

GetMoneyTakeItWindow::GetMoneyTakeItWindow()
    : CashWindow({.playsSounds = false,
                  .closeButtonDelay = std::nullopt,
                  .showsBanner = true,
                  .showsNativeAd = true,
                  .bringsHalfScreenAd = true}) {}

// A new Visit for each opening clears the flags of the last one. The parameter positions must
// match the list that ClaimQueue passes: gold, needAds, nextAction, type.
void GetMoneyTakeItWindow::ReadOpenParams() {
    m_visit = std::make_unique<Visit>();
    m_visit->claim = {OpenParam<int>(0), OpenParam<bool>(1), OpenParam<Action>(2, {}),
                      OpenParam<PocketMoneyType>(3)};
}

void GetMoneyTakeItWindow::ResetValues() {
    const Claim& claim = m_visit->claim;
    SetText("Txt_gotgold", "");
    SetText("Txt_GetMoney", "");
    for (const char* resultPart : {"Go_Process", "Btn_Close", "Btn_Back"})
        SetActive(resultPart, false);
    SetActive("Go_RedPocket", claim.needAds);
    SetActive("Go_GetMoney", !claim.needAds);
    (claim.needAds ? AudioMgr::Sound_3 : AudioMgr::Sound_2)();
    // An open GetMoneyBindWeChatWindow listens to this event too and closes on it.
    AppBoot::Event().Fire<RefreshUseInfoDataEventArgs>();

    OfferPlainTake();
    // Has to follow the hiding above: the reveal switches the result parts on again and puts the
    // red packet away, even if the claim asked for ads.
    if (IsPaidAlready(claim.type))
        OnWatchAdsSuccess();
    if (auto* wheel = UIManager::GetUI<ZhuanPanWindow>(); wheel && claim.type == PocketMoneyType::SpineWheel)
        wheel->CloseSelfWinodw();
}

void GetMoneyTakeItWindow::RegisterEvents() {
    AddOnClickListener("Btn_Back", {this, &GetMoneyTakeItWindow::CloseSelfWinodw});
    AddOnClickListener("Btn_Open", {this, &GetMoneyTakeItWindow::On_Btn_Open_Clicked});
    AddOnClickListener("Btn_PuTongLingQu", {this, &GetMoneyTakeItWindow::On_Btn_PuTongLingQu_Clicked});
    AddOnClickListener("Btn_OpenWindows", {this, &GetMoneyTakeItWindow::On_Btn_OpenWindows_Clicked});
    // This may come before the packet is opened. FreshInfo then fills in the texts but does not
    // switch to the result.
    AddEventListener<HTTPMsgReceive_UserInfoEventArgs>({this, &GetMoneyTakeItWindow::FreshInfo});
}

void GetMoneyTakeItWindow::OfferPlainTake() {
    const int gold = m_visit->claim.gold;
    // Three conditions make the button a paying one. If one fails, its label offers only to go on
    // with the quiz, and the coupon note is hidden.
    const bool pays = IsLevelPacket() && HasTakenALevelPacket() && gold > 0;
    SetText("Txt_PuTongLingQu",
            pays ? Format("普通领取({0}元)", Money::YuanFromGold(gold)) : "不要了继续答题");
    SetActive("Txt_CouponNote", pays);
    if (!IsLevelPacket())
        return;
    // The very first packet has to be opened.
    SetActive("Go_dianjianniu", HasTakenALevelPacket());
    SetActive("Btn_PuTongLingQu", HasTakenALevelPacket());
}

// Also serves claims that had no ad. FreshInfo draws what is known now, and the delayed refresh
// brings newer figures through the user information event. From here on showsResult makes the
// plain button merely close the window.
void GetMoneyTakeItWindow::OnWatchAdsSuccess() {
    Flows::RefreshUserInfoAfter(1);
    FreshInfo();
    m_visit->showsResult = true;
    SetActive("Go_RedPocket", false);
    SetActive("Btn_PuTongLingQu", false);
    for (const char* resultPart : {"Go_GetMoney", "Go_Process", "Btn_Close", "Btn_Back"})
        SetActive(resultPart, true);
}

// The flag is combined with |=, so once set it stays set for this visit and later calls pass
// false.
void GetMoneyTakeItWindow::FreshInfo() {
    // Every product list brings new user information, and so leads back here: ask for one only once.
    m_visit->hasAskedForProducts |= CashMgr::Instance().GetFreshProcess(
        GetImage("Img_Process"), GetText("Txt_Process"), !m_visit->hasAskedForProducts);
    SetText("Txt_AccountMoney", Format("{0}元", NetData::Instance().PlayerAccountCoupon()));
    ShowAmounts();
    ShowStreakBonus();
}

void GetMoneyTakeItWindow::ShowAmounts() {
    const auto [coupon, gold] = AmountsOf(m_visit->claim);
    SetText("Txt_gotgold", coupon.empty() ? "" : Format("{0}元", coupon));
    SetText("Txt_GetMoney", gold);

    const bool showsCoupon = Money::ParseDecimal(coupon) != 0;
    // Gold is hidden only if there is a coupon to show in its place. Coupon 0.30 with gold 50 puts
    // the lines at 75 and -75; with gold 0 the coupon stands alone at 0; with both zero the gold
    // line stands there, so the window is never without an amount.
    const bool showsGold = !showsCoupon || Money::ParseInt(gold) != 0;
    const float offset = showsCoupon && showsGold ? LineOffset : 0;
    PlaceLine(GetGameObject("Txt_gotgold"), showsCoupon, offset);
    PlaceLine(GetGameObject("Txt_GetMoney"), showsGold, -offset);
}

// Both labels are switched before the early return, so that other claims do not keep the bonus of
// an earlier level packet.
void GetMoneyTakeItWindow::ShowStreakBonus() {
    GetText("Txt_liandui").SetEnabled(IsLevelPacket());
    GetText("Txt_lianduiAdd").SetEnabled(IsLevelPacket());
    if (!IsLevelPacket())
        return;
    const int percent = GameCtr::GetContinueModify();
    const float rate = static_cast<float>(percent) * 0.01f;
    // The reward already contains the bonus, so the share is taken back out of it. With 25 percent
    // and a reward of 125, 0.25 * 125 / 1.25 gives 25 on a base of 100. Fractions round up: a
    // reward of 101 gives 20.2, shown as 21.
    const float added = rate * static_cast<float>(NetData::Instance().GetLevelGoldReward()) / (1 + rate);
    SetText("Txt_liandui", Format("连对+{0}%", percent));
    SetText("Txt_lianduiAdd", Format("(+{0})", static_cast<int>(std::ceil(added))));
}

void GetMoneyTakeItWindow::On_Btn_Open_Clicked() {
    if (IsClosing())
        return;
    BtnCanClickControl(GetButton("Btn_Open"), 3);
    // Bound to the visit and not to the window, because the window gets a new Visit at each
    // opening while an ad may still be running.
    const Action reveal{m_visit.get(), [this] { OnWatchAdsSuccess(); }};
    // A lucky packet leaves isTaken alone, so its button can start the ad again. A level packet
    // sets it, which bars a second opening and the plain take in the same visit.
    if (m_visit->claim.type == PocketMoneyType::LuckPocket)
        CashMgr::Instance().OnClickWatchAds_XingYungHongBao(reveal);
    else if (IsLevelPacket() && !std::exchange(m_visit->isTaken, true))
        CashMgr::Instance().OnClickWatchAds_GuoGuanHongBao(reveal);
}

void GetMoneyTakeItWindow::On_Btn_PuTongLingQu_Clicked() {
    BtnCanClickControl(GetButton("Btn_PuTongLingQu"), 1);
    const bool canTake = IsLevelPacket() && HasTakenALevelPacket() && !m_visit->showsResult && !IsClosing();
    // The order matters: isTaken is set only if the packet can be taken. Every other press,
    // including a second one, just closes.
    if (!canTake || std::exchange(m_visit->isTaken, true))
        return CloseSelfWinodw();
    // Without gold no take is sent, yet the automatic ad check below still runs, and closing is
    // left to the action handed to it.
    if (m_visit->claim.gold > 0)
        CashMgr::Instance().GuoGuanHongBao_PuTongLingQu();
    GameCtr::Instance().CheckNeedAutoAd({m_visit.get(), [this] { CloseSelfWinodw(); }});
}

// With the ad window already open, a refresh is enough. Otherwise the main window's own withdrawal
// button handler is called, if that window exists.
void GetMoneyTakeItWindow::On_Btn_OpenWindows_Clicked() {
    CloseSelfWinodw();
    if (UIManager::GetUI<GetMoneyWatchAdsWindow>())
        AppBoot::Event().Fire<RefreshUseInfoDataEventArgs>();
    else if (auto* mainWindow = UIManager::GetUI<Game_MainWindow>())
        mainWindow->On_Btn_TiXianDown_Clicked();
}

// Once a level packet has been taken, escape acts as the plain button and so may take this one
// too. Before that it closes only while Btn_Close is visible, which keeps the very first packet
// from being skipped.
bool GetMoneyTakeItWindow::OnEscapeActive() {
    if (HasTakenALevelPacket())
        On_Btn_PuTongLingQu_Clicked();
    else if (GetGameObject("Btn_Close").IsActiveInHierarchy())
        CloseSelfWinodw();
    return true;
}

// The refresh is scheduled on each call, even if BeginClose then refuses; everything after the
// test belongs to a close that really starts.
void GetMoneyTakeItWindow::CloseSelfWinodw() {
    Flows::RefreshUserInfoAfter(3);
    if (!BeginClose())
        return;
    // Read before the next action, which is the caller's code and may change what this window
    // holds.
    const bool wasRevealed = m_visit->showsResult;
    // Later packets report the end of their level as they open.
    if (!wasRevealed && IsLevelPacket() && !HasTakenALevelPacket() && Flows::IsCashModuleOn())
        HTTPNetMgr::Instance()->SendGameEndLevelFourInOneRequest();
    // Taken out of the claim before it is called, so it cannot run twice in one visit.
    std::exchange(m_visit->claim.nextAction, {})();
    if (auto* mainWindow = UIManager::GetUI<Game_MainWindow>(); mainWindow && wasRevealed)
        mainWindow->FloatPocket();
}

} // namespace sorrelwick
