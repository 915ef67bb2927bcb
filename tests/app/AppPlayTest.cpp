/*
 * Checks the app's play manager and boot object: recorded touches, the tap effect, prefab pools,
 * game speed, and the splash ad on return to the app. Most tests stop at the consent window, so
 * that no game window takes part. Several rest on the order of calls, such as a pool released
 * while it loads or a pause made twice.
 */
#include "app/AppFixture.h"
#include "kernel/log/Log.h"
#include "platform/loop/FrameTime.h"

namespace sorrelwick::test {
namespace {

constexpr const char* EffectPath = "Assets/Res/AssetBundle/FolderBundle/buildin/eff/eff_click2.prefab";

using AppPlay = AppFixture;

TEST_F(AppPlay, ElevenTouchesAreSummedFromEachStart) {
    WaitAtConsent();
    AppPlayMgr& play = AppPlayMgr::Instance();
    play.StartRecordNext10Click();
    player.TapAt({500, 500});
    // A new start discards what was recorded, so the tap at 500 does not count.
    play.StartRecordNext10Click();

    player.TouchDown({10, 20});
    player.TouchMove({210, 20});
    player.TouchUp();
    for (int tap = 0; tap < 14; ++tap)
        player.TapAt({10, 20});
    // Eleven positions are summed and later taps add nothing: y is 11 x 20 = 220, and x is one 210
    // and ten 10s, 310.
    EXPECT_EQ(play.RecordedTapPosition(), (Vector3{310, 220, 0}));
}

TEST_F(AppPlay, ATapShowsAnEffectUnderTheFingerForTwoSeconds) {
    WaitAtConsent();
    player.TapAt({200, 1800});
    const Vector2 center = player.CenterOf(player.Get("UIManager/eff_click2"));
    EXPECT_NEAR(center.x, 200, 1);
    EXPECT_NEAR(center.y, 1800, 1);
    Wait(1.8);
    EXPECT_TRUE(player.Sees("UIManager/eff_click2"));
    Wait(0.3);
    EXPECT_FALSE(player.Sees("UIManager/eff_click2"));
}

TEST_F(AppPlay, APoolIsReportedOnlyWhenItExists) {
    WaitAtConsent();
    AppPlayMgr& play = AppPlayMgr::Instance();
    std::vector<std::string> ready;
    const auto note = [&](const std::string& name) { ready.push_back(name); };

    play.ReleasePool("eff_click2");
    play.DespawnPrefabPool("star");
    EXPECT_EQ(play.SpawnAssets("eff_click2"), nullptr);
    // One error for three calls: releasing or despawning an unknown pool is silent, and only the
    // spawn complains.
    EXPECT_THAT(console.Take(LogType::Error), ElementsAre("不存在 eff_click2 的对象池"));

    play.CreatePool("eff_click2", EffectPath, note);
    play.CreatePool("eff_click2", EffectPath, note);
    play.CreatePool("missing", "Assets/missing.prefab", note);
    Wait(0.5);
    EXPECT_THAT(ready, ElementsAre("eff_click2", "eff_click2"));

    // The dereference relies on the pool being ready, since a spawn without a pool returns null.
    const Ref instance = *play.SpawnAssets("eff_click2", Vector3{1, 2, 3});
    play.DespawnPrefabPool("eff_click2");
    EXPECT_FALSE(instance->IsActiveSelf());

    ready.clear();
    play.ReleasePool("eff_click2");
    play.CreatePool("eff_click2", EffectPath, note);
    // Leaving while the pool still loads must cancel its callback.
    play.OnLeaveProcedureAppPlay();
    Wait(0.5);
    EXPECT_THAT(ready, IsEmpty());
}

TEST_F(AppPlay, APauseRemembersTheFirstSpeed) {
    Launch();
    AppBoot& boot = *AppBoot::Instance();
    boot.SetGameSpeed(2);
    boot.PauseGame();
    // The scale is already 0 here; were it remembered again, the resume would leave the game
    // standing still.
    boot.PauseGame();
    boot.ResumeGame();
    EXPECT_EQ(FrameTime::Scale(), 2);

    boot.SetGameSpeed(-1);
    EXPECT_EQ(FrameTime::Scale(), 0);
    boot.ResumeGame();
    EXPECT_EQ(FrameTime::Scale(), 2);
}

TEST_F(AppPlay, ASplashAdNeedsALossOfFocusAndSixSecondsSinceTheLast) {
    struct Case {
        int secondsLater;
        bool losesFocus, showsAd;
    };
    WaitAtConsent();
    Wait(2);
    // Drops the fraction of a second, so that the skips below start from a whole one.
    Clock().SetUtcMilliseconds(Clock().UtcMilliseconds() / 1000 * 1000);
    // The third resume comes 5 seconds after the ad and shows none; the fourth adds 1, and at 6
    // seconds the ad returns.
    for (const Case& resume : {Case{0, false, false}, {0, true, true}, {5, true, false}, {1, true, true}}) {
        // The journal covers the whole run, so a splash shows only as growth of the count.
        const auto before = CallsWith("Splash");
        SkipWallClock(resume.secondsLater);
        App().SetFocused(!resume.losesFocus);
        App().SetPaused(true);
        App().SetPaused(false);
        App().SetFocused(true);
        EXPECT_EQ(CallsWith("Splash") > before, resume.showsAd) << resume.secondsLater;
    }
    // Each splash is an error-level line, so that the game's own log keeps it.
    ASSERT_EQ(Log::CurrentLogFilter(), LogFilter::logError);
    EXPECT_THAT(console.Take(LogType::Error), ::testing::ElementsAre("ShowSplashAd", "ShowSplashAd_Gromore",
                                                                     "ShowSplashAd", "ShowSplashAd_Gromore"));
}

} // namespace
} // namespace sorrelwick::test
