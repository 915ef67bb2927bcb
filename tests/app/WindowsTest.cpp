/*
 * Drives the app's own windows through a simulated player and checks what they show and what their
 * buttons and the back key do. Several tests park the app at the consent question, then open a
 * window through the shared helper, which returns once the window can be found and has had a
 * moment to settle. The scene tests go through the procedure machine or the scene manager instead
 * and read the progress text while a load runs. Timing carries much of the meaning here, so the
 * waits between steps are part of what is tested.
 */
#include "app/AppFixture.h"
#include "app/procedures/Procedures.h"
#include "app/windows/ReadyQuitWindow.h"
#include "app/windows/SceneLoadingWindow.h"
#include "app/windows/UpdateGameVersionWindow.h"
#include "kernel/fsm/IFsmManager.h"
#include "resources/scene/ISceneManager.h"
#include "ui/window/UIManager.h"

namespace sorrelwick::test {
namespace {

class AppWindows : public AppFixture {
protected:
    template <class Window>
    void Open(const UIParams& params = {}) {
        // The type's name doubles as the name the player looks for, so this suits windows whose
        // object is called after their class.
        UIManager::OpenUIWindow<Window>(params);
        player.WaitFor(TypeName<Window>());
        Wait(0.3);
    }
};

TEST_F(AppWindows, TheAgreementsOpenAboveTheQuestionOfConsent) {
    player.TapWhenReady("Btn_privacyXieyi");
    player.WaitFor("XieyiWindow");
    Wait(0.5);
    EXPECT_EQ(player.Read("XieyiWindow/Txt_title"), "隐私政策");
    EXPECT_FALSE(player.CanTap(Agree));
    player.Screenshot("app_agreement");
    player.Tap("XieyiWindow/Btn_close");

    player.TapWhenReady("Btn_userXieyi");
    Wait(0.5);
    EXPECT_EQ(player.Read("XieyiWindow/Txt_title"), "用户协议");
    player.PressBack();
    player.PassStartGate();
}

TEST_F(AppWindows, TheBackKeyQuitsOnlyWhileThePromptIsShown) {
    WaitAtConsent();
    Open<ReadyQuitWindow>();
    player.Screenshot("app_ready_quit");
    // This first prompt is left to run out by itself, so the back key pressed afterwards finds
    // nothing to confirm.
    player.WaitUntilGone("ReadyQuitWindow", 2.1);
    player.PressBack();
    EXPECT_FALSE(WaitForQuit());

    // The timer of an opening that was cut short must not end the next one.
    Open<ReadyQuitWindow>();
    UIManager::CloseUIWindow<ReadyQuitWindow>(false);
    Wait(1);
    Open<ReadyQuitWindow>();
    // By now the first opening is about 0.3 + 1 + 0.3 + 1.2 = 2.8 s old, past the 2.1 s allowed
    // above, while the second is about 1.5 s old. A leftover timer would have closed the prompt
    // and the back key would not quit.
    Wait(1.2);
    player.PressBack();
    EXPECT_TRUE(WaitForQuit());
}

TEST_F(AppWindows, OnlyAnOptionalUpdateCanBeDeclined) {
    WaitAtConsent();
    int updates = 0;
    const Action update = [&] { ++updates; };

    Open<UpdateGameVersionWindow>({"发现新版本", "新增了一批题目，并修复了若干问题。", false, update});
    player.Screenshot("app_update_optional");
    player.Tap("Btn_NoUpdate");
    player.WaitUntilGone("UpdateGameVersionWindow");

    Open<UpdateGameVersionWindow>({"需要更新", "请更新后继续游戏。", true, update});
    player.Screenshot("app_update_forced");
    const Vector2 button = player.CenterOf(player.Get("Btn_Update"));
    player.TapAt(button);
    player.TapAt(button);
    player.PressBack();
    Wait(1);
    player.Tap("Btn_Update");
    // Three taps give two updates, because the pair without a wait between them counts once. The
    // last tap also needs the forced window to have survived the back key.
    EXPECT_EQ(updates, 2);
    EXPECT_FALSE(player.Sees("Btn_NoUpdate"));

    UIManager::CloseUIWindow<UpdateGameVersionWindow>(false);
    // Each argument has the wrong type and the callback is absent. The window must fall back to an
    // empty title, still offer the decline button, and bear a tap on either button.
    Open<UpdateGameVersionWindow>({7, nullptr, "yes"});
    EXPECT_EQ(player.Read("UpdateGameVersionWindow/Txt_Title"), "");
    player.Tap("Btn_Update");
    player.Tap("Btn_NoUpdate");
}

TEST_F(AppWindows, ASceneChangeShowsALoadingWindowOnlyIfAsked) {
    WaitAtConsent();
    ProcedureOwner& machine = *AppBoot::Fsm().GetFsm<IProcedureManager>();
    machine.ChangeState<ProcedureChangeScene>();
    Wait(0.5);
    EXPECT_FALSE(player.Sees("SceneLoadingWindow"));

    // The flag has to be set before the state is entered; the change above ran without it and
    // showed no window.
    machine.SetData<VarBool>("IsNeedLoadingUI", true);
    machine.ChangeState<ProcedureChangeScene>();
    player.WaitFor("SceneLoadingWindow");
    Wait(0.5);
    EXPECT_EQ(player.Read("SceneLoadingWindow/Txt_bottomRight"), "0%");
    EXPECT_NE(player.Read("SceneLoadingWindow/Txt_tips"), "");

    AppBoot::Scene().LoadScene("Assets/Scenes/Main.scene");
    Wait(0.6);
    // The pattern accepts 40% to 69%, which leaves room for frame timing in the middle of the
    // fill.
    EXPECT_THAT(player.Read("SceneLoadingWindow/Txt_bottomRight"), ::testing::MatchesRegex("[456].%"));
    player.Screenshot("app_scene_loading");
    Wait(0.6);
    EXPECT_EQ(player.Read("SceneLoadingWindow/Txt_bottomRight"), "100%");
}

TEST_F(AppWindows, TheLoadingWindowLetsAHeldSceneGoOnceItsBarIsFull) {
    WaitAtConsent();
    // Only a window that is in the pool opens in time to catch the load.
    Open<SceneLoadingWindow>();
    UIManager::CloseUIWindow<SceneLoadingWindow>(false);

    std::string shownOnArrival;
    AppBoot::Scene().LoadScene("Assets/Scenes/Main.scene", [&](const std::string&, bool isLoaded) {
        // A failed load stores a text that cannot equal "100%", so the last check fails for it as
        // well.
        shownOnArrival = isLoaded ? player.Read("SceneLoadingWindow/Txt_bottomRight") : "a failure";
    });
    player.WaitUntil("the scene's bundles",
                     [] { return AppBoot::Scene().GetCurrentAsyncOperation() != nullptr; });
    Open<SceneLoadingWindow>();
    // Still empty here means the scene has not arrived although its load is under way; it may
    // arrive once the bar is full.
    EXPECT_EQ(shownOnArrival, "");
    Wait(1);
    EXPECT_EQ(shownOnArrival, "100%");
}

} // namespace
} // namespace sorrelwick::test
