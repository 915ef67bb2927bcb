#include "ads/AdMgr.h"
#include "economy/CashMgr.h"
#include "economy/claim/Claim.h"
#include "economy/common/CashWindow.h"
#include "economy/wheel/ZhuanPanWindow.h"
#include "game/guide/GuideSystem.h"
#include "game/procedure/ProcedureLogin.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/display/Screen.h"
#include "platform/template/ComponentRegistry.h"
#include "services/analytics/adapters/AdapterSupport.h"
#include "services/promotion/PromotionAppsWindow.h"
#include "services/promotion/PromotionMgr.h"
#include "services/web/H5Mgr.h"
#include "support/game/CashJourney.h"
#include "ui/guide/Guide3DMaskWindow.h"
#include "ui/popup/FloatMessage.h"
#include "ui/popup/MessageBox.h"
#include "ui/window/UIManager.h"
#include "ui/window/UIWindowBase.h"

#include <fmt/format.h>

#include <cstdlib>
#include <functional>

namespace sorrelwick::test {
namespace {

/// The game's windows by name, in the registry's order.
std::vector<std::string> WindowNames() {
    // The registry also holds components that are no windows, so each one is created for a moment
    // and its type tested. Names ending in Base are dropped first and so are never created.
    std::vector<std::string> names;
    for (const std::string& name : ComponentRegistry::Names())
        if (!name.ends_with("Base") && dynamic_cast<UIWindowBase*>(ComponentRegistry::Create(name).get()))
            names.push_back(name);
    return names;
}

/// What the windows that need something to show are opened with.
std::map<std::string, UIParams> Parameters(ProcedureLogin& login) {
    // The login window is given the address of the caller's procedure, which has to live as long
    // as the window may use it.
    return {{"AdLoadingWindow", {1}},
            {"GetMoneyLoginWindow", {&login}},
            {"GetMoneyTakeItWindow", {100, false, Action{}, PocketMoneyType::Storage}},
            {"SimulateAdFullscreenWindow", {5}},
            {"SimulateAdHalfinterstitalWindow", {5}},
            {"SimulateAdRewardWindow", {5}},
            {"YoungAgeLimitBindIDCardWindow", {true}}};
}

using EveryWindow = CashJourney;

TEST_F(EveryWindow, HasItsTemplateOpensClosesAndIsKnownToTheAnalytics) {
    // Stands outside the loop, as the parameters hold its address until the last window is closed.
    ProcedureLogin login;
    std::map<std::string, UIParams> parameters = Parameters(login);
    Start();

    int windows = 0;
    for (const std::string& name : WindowNames()) {
        SCOPED_TRACE(name);
        ++windows;
        // Checked before the skip below, so windows that are already open have their event names
        // tested too.
        EXPECT_TRUE(detail::EventTableListing(detail::WindowOpenEvent(name)));
        EXPECT_TRUE(detail::EventTableListing(detail::WindowCloseEvent(name)));
        if (UIManager::GetUI(name))
            continue;

        // A name without an entry gets empty parameters, as operator[] creates them.
        UIManager::OpenUIWindow(name, parameters[name]);
        EXPECT_TRUE(WaitUntil([&] { return UIManager::GetUI(name) != nullptr; }, 1));
        Wait(0.3);
        // Does nothing if the window has already closed by itself, which some do.
        UIManager::CloseIfOpen(name, false);
        Step(2);
        // Taken after each window, so that an error is reported under the name of the window that
        // caused it and does not spill over to the next.
        EXPECT_THAT(console.Take(LogType::Error), ::testing::IsEmpty());
        EXPECT_THAT(console.Take(LogType::Exception), ::testing::IsEmpty());
    }
    // Guards against a loop that passes because the registry or the filter yields hardly any
    // windows.
    EXPECT_GE(windows, 45);
}

/// The gallery: every window over the game, on an account that has played for a while, photographed on an
/// ordinary phone and on a tall one with a notch, into build/gallery/windows-<height>/. It is made when
/// GALLERY is set, as drawing takes a while.
class Gallery : public CashJourney, public ::testing::WithParamInterface<int> {
protected:
    static constexpr float NotchHeight = 110;

    void SetUp() override {
        // The skip leaves SetUp before the base class prepares a run, so an ordinary test run pays
        // nothing for the gallery.
        if (!std::getenv("GALLERY"))
            GTEST_SKIP() << "set GALLERY to photograph every window";
        CashJourney::SetUp();
    }

    void BeforeFrame() override {
        // The exchange makes this happen once in a run, at its first frame, before the base class
        // does its part. On the tall screen the safe area ends below the notch, at 2340 - 110 =
        // 2230 units.
        if (!std::exchange(m_hasScreen, true)) {
            OffscreenDisplay::Install(Screen::Width(), GetParam());
            if (GetParam() > 1920)
                Screen::SetSafeArea({0, 0, float(Screen::Width()), GetParam() - NotchHeight});
        }
        CashJourney::BeforeFrame();
    }

    void OnRunStarted() override {
        CashJourney::OnRunStarted();
        // A new run has no screen installed yet, so the next frame must do it again.
        m_hasScreen = false;
    }

    void Photograph(std::string_view name) {
        Player::Screenshot(fmt::format("windows-{}/{}", GetParam(), name));
    }

    /// An account some days into the game.
    void PrepareAccount() {
        // Changed on the server before the game starts, so the login already finds these values.
        Server().ChangePlayer(
            [](server::Player& account) {
                account.nick = "晨光";
                account.gold = 386'420;
                account.coupons = 2'345'600;
                account.receivable = 86'000;
                account.total[server::counter::Level] = 47;
                account.total[server::counter::RightAnswers] = 31;
                account.daysInARow = 3;
            },
            "desktopqzVersionTwo");
    }

private:
    bool m_hasScreen = false;
};

TEST_P(Gallery, EveryWindow) {
    PrepareAccount();
    ProcedureLogin login;
    std::map<std::string, UIParams> parameters = Parameters(login);
    // Replaces the empty default, so that the photograph shows an amount.
    parameters["GetMoneySpinWheelCashWindow"] = {"0.30"};
    parameters["GetMoneySuccessWindow"] = {"0.30"};
    parameters["UpdateGameVersionWindow"] = {"发现新版本", "这是本地服务器模拟的更新提示。", false, Action{},
                                             Action{}};
    Start();

    // The half second lets the tab's window open before the next step relies on it.
    const auto tab = [this](std::string_view button) {
        player.Tap(fmt::format("Game_MainWindow/{}", button));
        Wait(0.5);
    };
    // How the game itself brings up the windows that need more than their parameters.
    const std::map<std::string, std::function<void()>> openings{
        {"GetMoney_RenWu_pellorinWindow", [&] { tab("Btn_RenWu"); }},
        {"GetMoney_TiXian_v20220114Window", [&] { tab("Btn_TiXianDown"); }},
        {"GetMoney_TiXian_pellorinWindow",
         [&] {
             // The tab brings up the other withdrawal window, which has to go before this one is
             // opened in its place.
             tab("Btn_TiXianDown");
             UIManager::CloseIfOpen("GetMoney_TiXian_v20220114Window", false);
             UIManager::OpenUIWindow("GetMoney_TiXian_pellorinWindow");
         }},
        {"GuideWindow", [] { GuideSystem::Instance().Start(0); }},
        {"ZhuanPanWindow",
         [] {
             // The wheel opens from the callback, once its data has been refreshed; opened
             // directly it would have nothing to rely on.
             CashMgr::Instance().ChouJiang_RefreshZhuanpanInfo(
                 [] { UIManager::OpenUIWindow<ZhuanPanWindow>(); }, false);
         }},
        {"XieyiWindow", [] { H5Mgr::Instance()->OpenYonghu(); }},
        {"WebBroserWindow", [] { H5Mgr::Instance()->OpenRankTime(); }},
        {"PromotionAppsWindow",
         [] {
             PromotionMgr::Instance().TryGetPromotionAppsInfo(
                 [] { UIManager::OpenUIWindow<PromotionAppsWindow>(); });
         }},
    };
    // What the game does to them once they are open.
    const std::map<std::string, std::function<void()>> settings{
        {"Guide3DMaskWindow",
         [] {
             // The pointer can be used unchecked, since settings run after the loop has made sure
             // that the window is open.
             auto& mask = *UIManager::GetUI<Guide3DMaskWindow>();
             mask.SetTargetPosition(Player::Get("Game_PlayWindow/Btn_1").Transform().Position());
             mask.SetCircleTarget(Guide3DMaskWindow::GuideHand3dMaskType::Point2TopRight, false, 0.5f);
         }},
    };
    // Windows reached by a tab are left by going back to the question tab, so that the next one is
    // again photographed over the game.
    const std::map<std::string, std::function<void()>> closings{
        {"GetMoney_RenWu_pellorinWindow", [&] { tab("Btn_DaTi"); }},
        {"GetMoney_TiXian_v20220114Window", [&] { tab("Btn_DaTi"); }},
        {"GetMoney_TiXian_pellorinWindow", [&] { tab("Btn_DaTi"); }},
        {"GuideWindow", [] { GuideSystem::Instance().Dispose(); }},
        {"XieyiWindow", [] { H5Mgr::Instance()->CloseUrlInternal(); }},
        {"WebBroserWindow", [] { H5Mgr::Instance()->CloseUrlInternal(); }},
    };
    // These go by themselves.
    const std::map<std::string, double> waits{{"ReadyQuitWindow", 0.5}};

    Photograph("Game_MainWindow");
    for (const std::string& name : WindowNames()) {
        SCOPED_TRACE(name);
        if (UIManager::GetUI(name))
            continue;
        // An opening of its own takes the place of the plain call, and the parameters are then not
        // used.
        if (const auto opening = openings.find(name); opening != openings.end())
            opening->second();
        else
            UIManager::OpenUIWindow(name, parameters[name]);
        // An ASSERT rather than an EXPECT: without the window the steps below would work on a null
        // pointer or photograph the wrong thing.
        ASSERT_TRUE(WaitUntil([&] { return UIManager::GetUI(name) != nullptr; }, 2));
        if (const auto setting = settings.find(name); setting != settings.end())
            setting->second();
        // Past the entrance, and the delay of a close button.
        Wait(waits.contains(name) ? waits.at(name) : 2.5);
        Photograph(name);

        // Tried in this order: the window's own closing, then the way cash windows close
        // themselves. If the window is already gone, the cast of a null pointer gives null and
        // nothing is called. What is still open after the wait is closed below.
        if (const auto closing = closings.find(name); closing != closings.end())
            closing->second();
        else if (auto* cash = dynamic_cast<CashWindow*>(UIManager::GetUI(name)))
            cash->CloseSelfWinodw();
        Wait(0.6);
        UIManager::CloseIfOpen(name, false);
        // Messages set off by one window would otherwise float over the photograph of the next.
        FloatMessage::CloseAll();
        Step(2);
        EXPECT_THAT(console.Take(LogType::Error), ::testing::IsEmpty());
    }

    // The message box and the floating message are brought up by their own calls, after the loop.
    // The box is closed first, so that it does not cover the message.
    MessageBox::Show("提示", "网络不太稳定，请稍后再试");
    Wait(1);
    Photograph("MessageBox");
    MessageBox::CloseAll();
    FloatMessage::Show("微信绑定成功");
    Wait(0.5);
    Photograph("FloatMessage");
}

TEST_P(Gallery, StandInScreens) {
    PrepareAccount();
    // Set before the start gate is passed, since the login window is expected right after it.
    Server().Configure(R"({"remote": {"HaveLoginProcedure": 1, "HavePhoneLogin": 1}})");
    // Takes the screen's name both to wait for it and to name the picture, so a screen that fails
    // to appear is noticed before a photograph is taken.
    const auto photographOn = [this](std::string_view screen) {
        player.WaitFor(screen);
        Wait(1);
        Photograph(fmt::format("standin_{}", screen));
    };

    player.PassStartGate();
    player.WaitFor("GetMoneyLoginWindow/Btn_WX");
    Wait(1);
    Photograph("GetMoneyLoginWindow_AtStart");
    player.Tap("GetMoneyLoginWindow/Btn_WX");
    photographOn("WechatAuth");
    // Refusing leads back to the login window, from where the phone login can be tried in the same
    // run.
    player.Tap("WechatAuth/Btn_Refuse");
    player.TapWhenReady("GetMoneyLoginWindow/Btn_Phone");
    photographOn("OneKeyAuth");
    // Turns down the one-key login, which opens the form for a typed number; the code can be
    // requested once that is filled in.
    player.Tap("OneKeyAuth/Btn_OtherPhone");
    player.WaitFor("GetMoneyLoginPhoneWindow/Input_phone");
    Wait(0.5);
    player.Fill("GetMoneyLoginPhoneWindow/Input_phone", "13812345678");
    player.TapWhenReady("Btn_getYanzheng");
    photographOn("SmsMessage");
    player.PressBack();
    // None of the login ways above was finished, so the player is still logged out. This one goes
    // through and brings the game to a question, over which the ads are shown.
    player.LogInByWechat();
    player.WaitForQuestion();
    Wait(3);

    // The local name hides the fixture's own ads member, which is why that one is reached through
    // this-> below.
    AdMgr& ads = AdMgr::Instance();
    ads.ShowReward(AdRewardRealSlotEnum::ad_nothing, AdSlotEnum::OneReward);
    photographOn("AdVideo");
    this->ads.CloseEarly();
    ads.ShowHalfInterstitialAd(AdSlotEnum::OneHalfInterstitial);
    photographOn("AdCard");
    this->ads.CloseEarly();
    ads.ShowNativeAd(AdSlotEnum::OneNative);
    photographOn("AdNative");
    ads.RemoveNativeAd(AdSlotEnum::OneNative);
    ads.ShowBannerAd(AdSlotEnum::OneBanner, true, AdMgr::BannerSize::size_300_45);
    photographOn("AdBanner");
    ads.RemoveBannerAd(AdSlotEnum::OneBanner);

    UIManager::OpenUIWindow("ShareWindow");
    player.TapWhenReady("ShareWindow/Btn_Share");
    photographOn("SharePreview");
    // Leaves the preview first, as it lies over the window that is closed next.
    player.Tap("SharePreview/Btn_Refuse");
    UIManager::CloseIfOpen("ShareWindow", false);

    UIManager::OpenUIWindow("OpenNotifySettingWindow");
    player.TapWhenReady("OpenNotifySettingWindow/Btn_GoSetting");
    photographOn("NotifySettings");
    player.Tap("NotifySettings/Btn_Back");
}

// Each height becomes the suffix of its tests, as in 2340, the one that also gets the notch.
INSTANTIATE_TEST_SUITE_P(Heights, Gallery, ::testing::Values(1920, 2340),
                         [](const auto& info) { return std::to_string(info.param); });

} // namespace
} // namespace sorrelwick::test
