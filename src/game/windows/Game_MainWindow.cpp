/*
 * Runs the home screen: the tabs, the feature buttons, the balances and the timed offers around
 * the play window. Opening fills the screen from stored data, then connects buttons and server
 * events. Those events call the same refreshing methods again, so these must bear being run
 * repeatedly. A tab press ends in ShowTab once its page can be shown. Where an answer is needed
 * first, the next step travels with the request as a callback, and a timer governs when pending
 * cash can be claimed again.
 */
#include "game/windows/Game_MainWindow.h"

#include "app/AppBoot.h"
#include "app/AppEvents.h"
#include "debug/RuntimeDebugTool.h"
#include "economy/CashMgr.h"
#include "economy/common/Flows.h"
#include "economy/tasks/GetMoney_RenWu_pellorinWindow.h"
#include "economy/wheel/ZhuanPanWindow.h"
#include "economy/withdrawal/GetMoneyWatchAdsWindow.h"
#include "economy/withdrawal/GetMoneyWatchAds_Grid.h"
#include "economy/withdrawal/GetMoney_TiXian_v20220114Window.h"
#include "game/GameTexts.h"
#include "game/minors/YoungAgeMgr.h"
#include "game/windows/Game_PlayWindow.h"
#include "kernel/timer/ITimerManager.h"
#include "net/HTTPNetMgr.h"
#include "net/NetData.h"
#include "net/NetEvents.h"
#include "platform/core/Random.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Image.h"
#include "resources/audio/AudioMgr.h"
#include "services/device/SDKTools.h"
#include "services/promotion/PromotionAppsWindow.h"
#include "services/promotion/PromotionMgr.h"
#include "ui/window/UIManager.h"

namespace sorrelwick {
namespace {

using Flows::After;
using Flows::IsCashModuleOn;

using TasksPage = GetMoney_RenWu_pellorinWindow;
using CashOutPage = GetMoney_TiXian_v20220114Window;

constexpr float ButtonLockSeconds = 2;
constexpr int PendingCashSeconds = 10;
constexpr float LuckyPocketSeconds = 10;
/// The task tab shows what the game has stored this often, and from then on asks the server first.
constexpr int TaskTabClicksWithoutRequest = 3;

struct TabPose {
    float y;
    float scale;
};
// The active button stands 55 units higher than the resting ones, 134 against 79, and is 1.2 times
// their size.
constexpr TabPose ActiveTab{134, 1.2f};
constexpr TabPose RestingTab{79, 1};
constexpr float TabMoveSeconds = 0.2f;

constexpr std::string_view DebugChannel = "brim";
constexpr int DebugTaps = 20;
constexpr float DebugTapSeconds = 5;

CashMgr& Cash() {
    return CashMgr::Instance();
}

// Binds a button straight to an operation of the cash manager, for presses that need nothing from
// this window.
Action ToCash(void (CashMgr::*operation)()) {
    return {&Cash(), operation};
}

/// For the answer to a request. Two taps that both had to wait for it still open one window.
template <class Window>
Action Opener() {
    return Flows::Once([] { UIManager::OpenUIWindow<Window>(); });
}

void FlyTo(SceneObject& packet, Ref<SceneObject> target) {
    constexpr int Spread = 300;
    const auto scatter = [] { return static_cast<float>(Random::Range(-Spread, Spread)); };
    // A packet may still be on an earlier flight, whose tween would fight the new position.
    Tween::KillAll(packet);
    packet.Transform().SetAnchoredPosition({scatter(), scatter()});
    packet.SetActive(true);
    // The packet rests for a second where it was scattered, then flies for a second. The target's
    // position is read when the flight starts, so it may have moved since the scatter.
    After(1, {&packet, [&packet, target] {
                  Tweens::WorldPosition(packet.Transform(), target->Transform().Position(), 1);
              }});
    // The flight would end at 2 seconds, so the packet vanishes 0.2 seconds before it arrives.
    After(1.8f, {&packet, [&packet] { packet.SetActive(false); }});
}

} // namespace

void Game_MainWindow::OnOpen() {
    ResetValues();
    RegisterButtons();
    RegisterEvents();
}

void Game_MainWindow::Update() {
    Cash().PlayHalfInterAutoOnTime();
}

void Game_MainWindow::ResetValues() {
    CheckIsOpenPromotionApps();
    CheckIsOpenCash();
    FreshUserInfo();
    FreshStorage();
    CheckCanClickDaiLingqu();

    UIManager::OpenUIWindow<Game_PlayWindow>();
    Cash().OpenMessageBroadcasting();

    SetText("Txt_TiXianDown", TextOf(GameText::CashOutTab));
    SetText("Txt_RenWu", TextOf(GameText::TasksTab));
    SetText("Txt_DaTi", TextOf(GameText::AnswerTab));
    // The play window was opened a moment ago and would lie above this one, so this one is brought
    // forward again after a short wait.
    After(0.3f, {this, &Game_MainWindow::BringToFront});
    // Moving the buttons is enough here, as the play window and the broadcast were opened above.
    // ShowTab would handle them a second time.
    RaiseTab(Tab::Answer);
}

void Game_MainWindow::RegisterButtons() {
    AddOnClickListener("Btn_DaTi", {this, &Game_MainWindow::On_Btn_DaTi_Clicked});
    AddFeatureButton("Btn_RenWu", {this, &Game_MainWindow::On_Btn_RenWu_Clicked});
    // Both buttons lead to the same page. OpenCashOut acknowledges the press itself and needs the
    // name for that, so these are not added as feature buttons. The captured pointers are to
    // literals and stay valid.
    for (const auto button : {"Btn_TiXianDown", "Btn_TiXianTop"})
        AddOnClickListener(button, {this, [this, button] { OpenCashOut(button); }});

    AddFeatureButton("Btn_ChuXuGuan", ToCash(&CashMgr::OnClickOpen_ChuXuGuan));
    AddFeatureButton("Btn_MeiRiLingQian", ToCash(&CashMgr::OnClickOpen_MeiRiLingQian));
    AddFeatureButton("Btn_FenXiang", ToCash(&CashMgr::OnClickOpen_YaoQingFenXiang));
    AddFeatureButton("Btn_YoungAgeLimit", ToCash(&CashMgr::OnClickBindID_MainWindow));
    AddFeatureButton("Btn_DaiLingQu", {this, &Game_MainWindow::On_Btn_DaiLingQu_Clicked});
    AddFeatureButton("Btn_MeiRiChouJiang",
                     [] { Cash().ChouJiang_RefreshZhuanpanInfo(Opener<ZhuanPanWindow>(), false); });

    AddOnClickListener("Btn_More", [] {
        AudioMgr::Sound_10();
        PromotionMgr::Instance().TryGetPromotionAppsInfo(Opener<PromotionAppsWindow>());
    });
    AddOnClickListener("Btn_XingYun", {this, &Game_MainWindow::On_Btn_XingYun_Clicked});
}

void Game_MainWindow::RegisterEvents() {
    AddEventListener<HTTPMsgReceive_UserInfoEventArgs>({this, &Game_MainWindow::FreshUserInfo});
    AddEventListener<IsOpenFullModuleEventArgs>({this, &Game_MainWindow::CheckIsOpenCash});
    AddEventListener<HTTPMsgReceive_SavingBoxEventArgs>({this, &Game_MainWindow::FreshStorage});
    AddEventListener<HTTPMsgReceive_PromotionAppsListEventArgs>(
        {this, &Game_MainWindow::CheckIsOpenPromotionApps});
    AddEventListener<HTTPMsgReceive_GameStartLuckPacketEventArgs>({this, &Game_MainWindow::OpenLuckyPocket});
}

void Game_MainWindow::AddFeatureButton(std::string_view name, Action action) {
    // The name is copied into a string of its own, because the view may not outlive this call
    // while the handler runs much later.
    AddOnClickListener(name, {this, [this, button = std::string(name), action = std::move(action)] {
                                  AcknowledgePress(button);
                                  action();
                              }});
}

void Game_MainWindow::AcknowledgePress(std::string_view button) {
    AudioMgr::Sound_10();
    BtnCanClickControl(GetButton(button), ButtonLockSeconds);
}

void Game_MainWindow::OpenDailyTasks() {
    AudioMgr::Sound_10();
    Cash().OnClickOpen_MeiRiRenWu();
}

void Game_MainWindow::On_Btn_DaTi_Clicked() {
    CountDebugTap();
    AudioMgr::Sound_10();
    SetActive("Go_FloatPocket", true);
    ShowTab(Tab::Answer);
    if (!UIManager::GetUI<Game_PlayWindow>())
        UIManager::OpenUIWindow<Game_PlayWindow>();
    BringToFront();
}

void Game_MainWindow::On_Btn_RenWu_Clicked() {
    // Pressing the tab that is already shown must not use up one of the presses counted below.
    if (UIManager::GetUI<TasksPage>())
        return;
    // Presses one to three show the stored tasks at once. The fourth and those after it send a
    // request, and the page opens only when that succeeds.
    if (++m_clickRenwuCount <= TaskTabClicksWithoutRequest)
        ShowTasks();
    else
        HTTPNetMgr::Instance()->SendTaskGrand_Level_GetRequest({this, &Game_MainWindow::ShowTasks},
                                                               &Flows::FloatUnavailable);
}

void Game_MainWindow::ShowTasks() {
    // Checked here for both ways in: neither a stored state nor a finished request proves that the
    // data is there. Without it the player sees a notice and the tab stays as it was.
    if (!NetData::Instance().GetGrandLevelData())
        return Flows::FloatUnavailable();
    UIManager::OpenUIWindow<TasksPage>();
    ShowTab(Tab::Tasks);
}

void Game_MainWindow::OpenCashOut(std::string_view pressedButton) {
    AcknowledgePress(pressedButton);
    Cash().OnClickOpen_TiXian({this, &Game_MainWindow::TiXianOpenSuccess});
}

void Game_MainWindow::TiXianOpenSuccess() {
    // The callback may find the ad window open. The current tab then keeps its place, and its page
    // is not closed.
    if (!UIManager::GetUI<GetMoneyWatchAdsWindow>())
        ShowTab(Tab::CashOut);
}

// Closes the pages of the other tabs and adapts the play window, the broadcast and the buttons. It
// opens no page: the callers see to that, since some must wait for an answer first.
void Game_MainWindow::ShowTab(Tab tab) {
    if (tab != Tab::Tasks)
        UIManager::CloseIfOpen<TasksPage>();
    if (tab != Tab::CashOut)
        UIManager::CloseIfOpen<CashOutPage>();
    if (auto* play = UIManager::GetUI<Game_PlayWindow>())
        play->ChangeUI(tab == Tab::Answer);

    if (tab == Tab::Answer)
        Cash().OpenMessageBroadcasting();
    else
        Cash().CloseMessageBroadcasting();
    SetActive("Go_MidImg", tab == Tab::Answer);
    SetActive("Go_TiXianYellowImg", tab != Tab::CashOut);
    RaiseTab(tab);
}

void Game_MainWindow::RaiseTab(Tab active) {
    constexpr std::pair<Tab, std::string_view> Buttons[] = {
        {Tab::Answer, "Btn_DaTi"}, {Tab::Tasks, "Btn_RenWu"}, {Tab::CashOut, "Btn_TiXianDown"}};
    // Every button is sent to its pose each time, so nothing has to remember which tab was active
    // before.
    for (const auto& [tab, button] : Buttons) {
        const TabPose pose = tab == active ? ActiveTab : RestingTab;
        Tweens::AnchoredY(GetTransform(button), pose.y, TabMoveSeconds);
        Tweens::Scale(GetTransform(button), Vector3::All(pose.scale), TabMoveSeconds);
    }
}

void Game_MainWindow::CheckIsOpenPromotionApps() {
    // A value other than 0 or 1 leaves the button as it is, neither shown nor hidden.
    if (const int isOpen = NetData::Instance().IsOpenPromotionAppsWindow(); isOpen == 0 || isOpen == 1)
        SetActive("Btn_More", isOpen == 1);
}

void Game_MainWindow::CheckIsOpenCash() {
    SetActive("Go_MainWindowCash", IsCashModuleOn());
}

void Game_MainWindow::FreshUserInfo() {
    SetText("Txt_Gold", Format("{0}元", NetData::Instance().PlayerAccountCoupon()));
    SetActive("Btn_YoungAgeLimit", IsCashModuleOn() && !YoungAgeMgr::IsBindIdCard());
}

void Game_MainWindow::FreshStorage() {
    const int receivable = NetData::Instance().TodayCanReceiveCoin();
    // Coins that can be received today take precedence: 30 receivable and 50 held show 30, while 0
    // and 50 show 50. With neither above zero the frame is hidden.
    const int coins = receivable > 0 ? receivable : NetData::Instance().TodayHasgCoin();
    SetActive("Go_DiplayGoldFrame", coins > 0);
    SetText("Txt_DisplayGold", std::to_string(coins));
}

void Game_MainWindow::OpenLuckyPocket() {
    const NetData& server = NetData::Instance();
    // All three conditions must hold. When one fails the button is hidden, so an event without a
    // reward also takes back an offer that is still showing.
    if (!IsCashModuleOn() || !server.HasLuckPacket() || server.LuckTaskReward() <= 0)
        return HideLuckyPocket();
    SetActive("Btn_XingYun", true);
    After(LuckyPocketSeconds, {this, &Game_MainWindow::HideLuckyPocket});
}

void Game_MainWindow::On_Btn_XingYun_Clicked() {
    Cash().OnTirggerOpen_XingYunHongBao();
    HideLuckyPocket();
}

void Game_MainWindow::CheckCanClickDaiLingqu() {
    GetImage("Img_CanClickRed").SetEnabled(false);
    SetActive("Go_TimesUp", true);
    // Shows 00:10 at once, without waiting a second for the timer's first tick.
    DisplayDaiLingQu(0);
    // This method runs again after each ad, and two timers at once would both write to the label.
    AppBoot::Timer().Cancel(m_countdownTimer);
    // One tick more than there are seconds: tick 10 shows 00:00, and tick 11 ends the countdown
    // and frees the button.
    m_countdownTimer =
        AppBoot::Timer().Post2Scale({this, &Game_MainWindow::DisplayDaiLingQu}, 1, PendingCashSeconds + 1);
}

void Game_MainWindow::DisplayDaiLingQu(int tick) {
    if (tick <= PendingCashSeconds)
        return SetText("Txt_CountTimer", Format("00:{0:D2}", PendingCashSeconds - tick));
    // Zero means that no countdown is running. The click handler tests for it, so the button would
    // stay dead if the old id were kept.
    m_countdownTimer = 0;
    GetImage("Img_CanClickRed").SetEnabled(true);
    SetText("Txt_CountTimer", "");
    SetActive("Go_TimesUp", false);
}

void Game_MainWindow::On_Btn_DaiLingQu_Clicked() {
    if (m_countdownTimer != 0)
        return;
    if (NetData::Instance().IsLatest_WithdrawProducts() && Flows::HasProducts())
        return HTTPNetMgr::Instance()->SendWithdrawProductsRequest(
            {this, &Game_MainWindow::WatchPendingCashAd});
    Flows::FloatRequestFailed();
    // Sent without a callback: this press ends with the notice, and the reply can only help a
    // later one.
    HTTPNetMgr::Instance()->SendWithdrawProductsRequest();
}

void Game_MainWindow::WatchPendingCashAd() {
    Cash().GetProductList_TiXian();
    // The countdown starts over from the ad's callback, not from the press, so the button stays
    // ready if that does not come.
    Cash().OnClickWatchAds_TiXian({this, &Game_MainWindow::CheckCanClickDaiLingqu});
}

void Game_MainWindow::FloatPocket() {
    for (SceneObject* packet : GetGameObject("Go_FloatPocket").Children())
        FlyTo(*packet, GetGameObject("Trans_PocketPos"));
    // Played once for the whole flock, outside the loop.
    AudioMgr::Sound_4();
}

void Game_MainWindow::CountDebugTap() {
    if (SDKTools::Instance().GetChannelID() != DebugChannel)
        return;
    if (m_debugClickNum) {
        ++*m_debugClickNum;
        return;
    }
    // The first tap only starts the time window and counts as zero. The tool therefore needs 20
    // more within 5 seconds, 21 taps in all.
    m_debugClickNum = 0;
    After(DebugTapSeconds, {this, [this] {
                                // Taking the count also resets it to none, so the next tap starts
                                // a new time window whether or not this one reached its goal.
                                if (std::exchange(m_debugClickNum, {}) >= DebugTaps)
                                    RuntimeDebugTool::Instance();
                            }});
}

} // namespace sorrelwick
