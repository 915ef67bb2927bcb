/*
 * Follows the app from launch to the start of the game: the chain of procedures, the gate that
 * waits for consent and other signals, and the ways out. Player actions such as PassStartGate()
 * and TapWhenReady() drive the run, and the tests look at windows, stored records and the number
 * of state machines. Restart() begins a new run on the records of the last one, which is how first
 * and later starts are told apart.
 */
#include "app/AppEvents.h"
#include "app/AppFixture.h"
#include "app/components/DataRecordComponent.h"
#include "app/data/AppData.h"
#include "app/data/CoreData.h"
#include "kernel/datanode/IDataNodeManager.h"
#include "kernel/event/IEventManager.h"
#include "kernel/fsm/IFsmManager.h"
#include "kernel/fsm/IProcedureManager.h"
#include "kernel/timer/ITimerManager.h"
#include "platform/native/Permissions.h"
#include "platform/scene/SceneGraph.h"
#include "resources/Assets.h"
#include "resources/table/ITableConfigManager.h"

namespace sorrelwick::test {
namespace {

using StartUp = AppFixture;

std::string CurrentProcedure() {
    const ProcedureBase* procedure = AppBoot::Procedure().CurrentProcedure();
    // Dereferencing inside typeid yields the class of the actual procedure, not ProcedureBase.
    // With no current procedure it throws std::bad_typeid.
    return TypeName(typeid(*procedure));
}

bool IsFirstRun() {
    return AppBoot::DataNode().GetData<VarBool>("App.IsFirstTimeRunning")->Value();
}

TEST_F(StartUp, FirstRunGoesThroughTheWholeChainAndWaitsForConsent) {
    std::vector<std::string> chain;
    player.WaitFor("CompanyLogoWindow");
    // The condition doubles as a recorder: it notes the current procedure whenever it differs from
    // the last one noted, until the question is on screen.
    player.WaitUntil("the question of consent", [&] {
        if (chain.empty() || chain.back() != CurrentProcedure())
            chain.push_back(CurrentProcedure());
        return player.Sees(Agree);
    });
    EXPECT_THAT(chain, ElementsAre("ProcedureSplash", "ProcedureSplashPostProcess", "ProcedureCheckVersion",
                                   "ProcedureHotFix", "ProcedureLoadTableConfig",
                                   "ProcedureAppPlayPreProcess", "ProcedureAppPlayLaunch"));

    // Five idle seconds show that the gate waits for the player and does not open with time.
    Wait(5);
    EXPECT_FALSE(HasStarted());
    EXPECT_TRUE(IsFirstRun());
    EXPECT_TRUE(AppBoot::TableConfig().IsTableReadFinish());
    EXPECT_EQ(SceneGraph::Current().ActiveScene(), "Main");
    EXPECT_FALSE(player.Sees("CompanyLogoWindow"));
    EXPECT_EQ(player.Read("CheckVersionWindow/Txt_bottomLeft"), "1.0.0");
    EXPECT_EQ(player.Read("CheckVersionWindow/Txt_bottomRight"), "100%");
    EXPECT_EQ(player.Read("CheckVersionWindow/Txt_tips"), "加载游戏场景");
    player.Screenshot("app_privacy");

    player.PassStartGate();
    Step();
    EXPECT_FALSE(player.Sees("CheckVersionWindow"));
    EXPECT_FALSE(player.Sees("UserPrivacyAgreeWindow"));
    EXPECT_EQ(AppBoot::Fsm().Count(), 2);
    EXPECT_THAT(console.Take(LogType::Error), IsEmpty());

    Restart();
    // Nothing is tapped here, so the stored consent alone has to open the gate.
    player.WaitUntil("a start without a question", &HasStarted);
    EXPECT_FALSE(IsFirstRun());
}

TEST_F(StartUp, RefusingConsentQuitsAndTheNextStartAsksAgain) {
    player.TapWhenReady("UserPrivacyAgreeWindow/Btn_DisAgree");
    ASSERT_TRUE(WaitForQuit());

    Restart();
    WaitAtConsent();
    // The refused run still counts as a run: the next one is no longer the first, but it has to
    // ask again.
    EXPECT_FALSE(IsFirstRun());
    EXPECT_FALSE(HasStarted());
}

TEST_F(StartUp, StoredConsentDoesNotCountOnAFirstRunOrWhenUnreadable) {
    player.PassStartGate();
    // Without this key the next start counts as a first run, so the consent just stored must be
    // ignored.
    AppBoot::DataRecord().DeleteKey("RUNAPPBEFORE");
    Restart();
    player.TapWhenReady(Agree);

    Restart();
    Launch();
    // Launch() has brought the records up but the chain has not reached the gate yet, so the start
    // meets this cut-off JSON. It is replaced by the defaults: no consent, 100 in money, nothing
    // consumed.
    AppBoot::DataRecord().SetString("Sorrelwick.App.CoreData", "{\"_isPrivacyAgree\": tr");
    player.WaitFor(Agree);
    EXPECT_EQ(player.Saved<std::string>("Sorrelwick.App.CoreData"),
              R"({"_isPrivacyAgree":false,"playerMoney":100,"playerMoneyConsume":0})");
}

TEST_F(StartUp, RepeatedSignalsNeitherOpenTheGateNorStartTheGameTwice) {
    const auto repeatAllButConsent = [] {
        AppPlayMgr& play = AppPlayMgr::Instance();
        play.UserLoginDone();
        play.UserInfoDone();
        play.LoadMainSceneDone();
        play.CheckVersionWindowProgressDone();
        play.LogoWindowProgressDone();
    };
    WaitAtConsent();
    repeatAllButConsent();
    EXPECT_FALSE(HasStarted());

    // The one signal that the lambda leaves out. It starts the game within the call, without a
    // step in between.
    AppPlayMgr::Instance().TryStartGamePlay();
    EXPECT_TRUE(HasStarted());

    repeatAllButConsent();
    for (int i = 0; i < 5; ++i)
        AppPlayMgr::Instance().TryStartGamePlay();
    // The same count as after a single start in the first-run test, so the repeats have added no
    // state machine.
    EXPECT_EQ(AppBoot::Fsm().Count(), 2);
}

TEST_F(StartUp, WithoutTheVersionCheckTheLogoStaysUntilTheStart) {
    UseSettings(R"({"startUp": {"needCheckVersion": false}})");
    // The question of consent appears while the logo window is still open, since no version window
    // has taken its place.
    player.WaitFor(Agree);
    EXPECT_FALSE(player.Sees("CompanyLogoWindow/Go_ads2"));
    player.PassStartGate();
    player.WaitUntilGone("CompanyLogoWindow", 0.5);
    EXPECT_THAT(Server().Requests("versions.bundle"), IsEmpty());

    // The remote switch of the first run decides this for the next.
    UseSettings(R"({"startUp": {"scriptHotFixMode": true}})");
    Restart();
    // Hot fix mode holds the chain at ProcedureHotFix, so the logo can be examined for as long as
    // needed.
    Wait(5);
    EXPECT_TRUE(player.Sees("CompanyLogoWindow/Go_ads2"));
    EXPECT_EQ(CurrentProcedure(), "ProcedureHotFix");
    player.Screenshot("app_logo");
}

TEST_F(StartUp, AFailedResourceSystemStartsNoProcedureAndLeavesOnlyTheWayOut) {
    for (const bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "back key" : "button");
        Launch();
        // No bundle can be read, so the notice cannot come from one.
        Assets::Settings().basePath = DataFolder() + "/nowhere/";
        player.WaitUntil("the notice", [] { return Player::CanTap("MessageBox/Ok"); });
        EXPECT_EQ(player.Read("MessageBox/Title"), "提示");
        EXPECT_EQ(player.ReadMessageBox(), "游戏资源读取失败，无法启动游戏。请重新安装后再试。");
        EXPECT_EQ(player.Read("MessageBox/Ok"), "退出");
        EXPECT_FALSE(player.Sees("MessageBox/No"));
        EXPECT_THAT(console.Take(LogType::Error), Contains("updateAll： False"));
        // Procedures run in a state machine, so a count of 0 shows that none was begun.
        EXPECT_EQ(AppBoot::Fsm().Count(), 0);
        Wait(1);
        player.Screenshot("app_resources_failed");

        if (byBackKey)
            player.PressBack();
        else
            player.AnswerMessageBox(true);
        ASSERT_TRUE(WaitForQuit());
        Restart();
    }
}

TEST_F(StartUp, PermissionsAreAskedForAfterConsentAndARefusalStopsNothing) {
    struct Phone final : IPermissionService {
        PermissionState Check(std::string_view name) const override {
            // The phone permission is granted from the outset and the others still have to be
            // asked for.
            return name.ends_with("PHONE_STATE") ? PermissionState::Granted : PermissionState::ShouldAsk;
        }
        std::vector<PermissionState> Request(const std::vector<std::string>& names) override {
            requests.push_back(names);
            // The answers follow the order of the names asked for: location is refused, phone
            // state and storage are granted.
            return {PermissionState::Denied, PermissionState::Granted, PermissionState::Granted};
        }
        std::vector<std::vector<std::string>> requests;
    };
    Launch();
    // Installed before the gate opens, so that the request after consent reaches this service. The
    // reference serves to read what it was asked.
    const Phone& phone = RunState::Install<IPermissionService>(std::make_unique<Phone>());
    WaitAtConsent();
    EXPECT_THAT(phone.requests, IsEmpty());

    player.PassStartGate();
    EXPECT_THAT(phone.requests, ElementsAre(ElementsAre("android.permission.ACCESS_FINE_LOCATION",
                                                        "android.permission.READ_PHONE_STATE",
                                                        "android.permission.WRITE_EXTERNAL_STORAGE")));
    EXPECT_GT(CallsWith(R"("android_permission_location","-1")"), 0);
    EXPECT_GT(CallsWith(R"("android_permission_storage","1")"), 0);
    // The phone permission is part of the request, but it had been granted before and is not
    // reported, unlike the -1 for location and the 1 for storage.
    EXPECT_EQ(CallsWith("android_permission_phone"), 0);
}

TEST_F(StartUp, EveryWayOutSavesFirst) {
    const std::pair<const char*, Action> waysOut[] = {
        {"the quit event", [] { AppBoot::Event().Fire<ShutDownAppEventArgs>(); }},
        {"a shutdown inside an update",
         [] { AppBoot::Timer().Post2Real([] { ComponentBoot::Shutdown(ShutdownType::Quit); }, 0); }},
        {"closing the window", [this] { App().Quit(); }},
    };
    int progress = 0;
    player.PassStartGate();
    for (const auto& [name, leave] : waysOut) {
        SCOPED_TRACE(name);
        // The number differs in each round, so a save left over from the round before cannot pass
        // for a new one. It goes into a plain record and into the object data, because both have
        // to survive.
        AppBoot::DataRecord().SetInt("progress", ++progress);
        AppData::CoreData().Data().playerMoney = progress;
        leave();
        ASSERT_TRUE(WaitForQuit());
        EXPECT_GT(CallsWith("duration_active"), 0);

        Restart();
        player.PassStartGate();
        EXPECT_EQ(player.Saved<int>("progress"), progress);
        EXPECT_EQ(AppData::CoreData().Data().playerMoney, progress);
    }
}

} // namespace
} // namespace sorrelwick::test
