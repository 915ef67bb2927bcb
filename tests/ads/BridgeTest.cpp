/*
 * Tests the layer between the ad manager and the native SDK: banner areas, the arguments sent, the
 * theme, failing calls, and callbacks from another thread. Some tests use the SDK that comes with
 * the fixture. Others replace it with one that only records its arguments, take the callback proxy
 * from them and call it as the SDK would. Such calls take effect on the main thread in a later
 * `Step`, so the tests step before they check.
 */
#include "ads/AdsFixture.h"
#include "ads/bridge/AdArea.h"
#include "ads/bridge/GroMoreAndroidMgr.h"
#include "kernel/config/AppConfig.h"
#include "kernel/crypto/Encrypt.h"
#include "platform/loop/DateTime.h"
#include "platform/native/Native.h"

#include <thread>

namespace sorrelwick::test {
namespace {

using namespace ::testing;

// 750 / 300 = 2.5, so a banner 45 high becomes 112.5, cut to 112, and starts at 1334 - 112 = 1222.
// The native area is 200 * 2.5 = 500 high and ends where that banner begins: 1222 - 500 = 722. At
// 1080 the factor is 3.6.
TEST(AdAreaTest, AreasAreScaledFromADesign300Wide) {
    using enum AdMgr::BannerSize;
    EXPECT_EQ(AdArea::OfBanner(750, 1334, size_300_45), (AdArea{0, 1222, 750, 112}));
    EXPECT_EQ(AdArea::OfNative(750, 1334), (AdArea{0, 722, 750, 500}));
    EXPECT_EQ(AdArea::OfBanner(1080, 2340, size_300_150), (AdArea{0, 1800, 1080, 540}));
    EXPECT_EQ(AdArea::OfNative(1080, 2340), (AdArea{0, 1458, 1080, 720}));
}

/// In the stand-in's place, an SDK that only keeps the arguments of each method's latest call.
class AdBridge : public AdsFixture {
protected:
    // The order matters: the SDK is replaced after the launch and before the ads start, so that
    // the first loads already reach the silent one.
    void StartWithSilentSdk() {
        Launch();
        const NativeHandle sdk = NativeObject::Create("SilentSdk");
        sdk->DefineFallback({this, [this](std::string_view method, const NativeArgs& arguments) {
                                 calls[std::string(method)] = arguments;
                                 return NativeValue();
                             }});
        Native::Register("cn.marn.hubralib.ad.AdMgr").Define("Instance", [sdk] { return sdk; });
        StartAds();
    }

    // `at` throws if the method was never called or has too few arguments, which fails the test.
    NativeHandle Proxy(const std::string& method, std::size_t index = 0) {
        return calls.at(method).at(index).As<NativeHandle>();
    }
    static GroMoreAndroidMgr& Bridge() { return GroMoreAndroidMgr::Instance(); }

    std::map<std::string, NativeArgs> calls;
};

TEST_F(AdBridge, ARewardedLoadCarriesThePlayerAndIsReadyOnlyOnceCached) {
    StartWithSilentSdk();
    EXPECT_EQ(Encrypt::DESDeCode(calls.at("LoadRewardedServerJudge").at(3).As<std::string>(), "kopa3185"),
              "{app_key:52081734,ver_code:" + std::to_string(AppConfig::Instance().VersionCode()) +
                  ",uid:" + player.Saved<std::string>("uid") + "}");

    const NativeHandle load = Proxy("LoadRewardedServerJudge", 2);
    EXPECT_EQ(load->ClassName(), "cn.marn.hubralib.ad.callback.IRewardedAdLoadCallback");
    // Loaded is not enough: even after a step the ad is not ready.
    load->Call("onRewardVideoAdLoad", "[]", "id");
    Step();
    EXPECT_FALSE(Bridge().IsAdReady(AdKind::Rewarded));
    // The cached report does not count at once either. The flag changes only in the step that
    // follows.
    load->Call("onRewardVideoCached");
    EXPECT_FALSE(Bridge().IsAdReady(AdKind::Rewarded));
    Step();
    EXPECT_TRUE(Bridge().IsAdReady(AdKind::Rewarded));

    Show(AdKind::Rewarded);
    Proxy("ShowRewarded")->Call("onRewardedAdShow", "1", "2", "3", 0, "");
    Step(3);
    EXPECT_EQ(Heard(), "show");
    // Being shown is not yet a reason to ask the server about the reward.
    EXPECT_THAT(Server().Requests("auth/ad/request"), IsEmpty());
}

TEST_F(AdBridge, TheThemeIsDarkFromEightToSix) {
    StartAds();
    for (const auto& [hour, call] :
         {std::pair{19, "SetTheme(0)"}, {20, "SetTheme(1)"}, {5, "SetTheme(1)"}, {6, "SetTheme(0)"}}) {
        // Shifts local time to the wanted hour. At 14 UTC, hour 20 needs +6 * 3600 = 21600 seconds
        // and hour 5 needs -9 * 3600 = -32400.
        Clock().SetLocalOffsetSeconds((hour - DateTime::UtcNow().hour) * 3600);
        // Discards the calls made so far, so that the check below sees only this round.
        SdkCalls();
        GroMoreAndroidMgr::ResetInstance().InitAd_Gromore();
        // The second call must add nothing: exactly one theme call is expected for the two.
        Bridge().InitAd_Gromore();
        Wait(0.6);
        EXPECT_THAT(SdkCalls(), ElementsAre(call)) << hour;
    }
}

TEST_F(AdBridge, ACallThatCannotReachTheSdkIsLoggedAndFails) {
    StartAds();
    // Clears earlier errors, because the check at the end lists every one.
    console.Take(LogType::Error);
    Ads().LoadReward(static_cast<AdSlotEnum>(42), Hear("loaded"), Hear("noRow"));
    // The row is missing in the call above; from here on the slots are valid, but the new bridge
    // has not been initialised.
    GroMoreAndroidMgr::ResetInstance();
    Ads().LoadFullScreenAd(AdSlotEnum::OneFullScreen, Hear("loaded"), Hear("noLoad"));
    Bridge().ShowRewardAd_Gromore({.onAdError = Hear("noShow")});
    // Takes no callback, so its failure shows only as the fourth error in the log.
    Ads().RemoveNativeAd(AdSlotEnum::OneNative);

    EXPECT_EQ(Heard(), "noRow noLoad noShow");
    EXPECT_THAT(console.Take(LogType::Error),
                ElementsAre(HasSubstr("slot 42"), HasSubstr("LoadFullscreen"), HasSubstr("ShowRewarded"),
                            HasSubstr("RemoveNative")));
}

TEST_F(AdBridge, TheManualChecksWorkEveryKindAndLeaveTheFlagsAlone) {
    StartAds();
    for (const AdKind kind :
         {AdKind::Banner, AdKind::Native, AdKind::HalfInterstitial, AdKind::FullScreen, AdKind::Rewarded}) {
        SCOPED_TRACE(AdFormatWords[kind]);
        // Starts from a known value, so the last check shows what the manual calls did to the
        // flag.
        Bridge().SetAdReady(kind, false);
        Bridge().TEST_Init(kind);
        Bridge().TEST_Load(kind);
        Wait(0.3);
        Bridge().TEST_Show(kind);
        EXPECT_TRUE(player.Sees("StandinScreen/Img_Product"));
        Bridge().TEST_Release(kind);
        EXPECT_FALSE(player.Sees("StandinScreen/Img_Product"));
        // The native kind is the one whose flag is expected to be true afterwards.
        EXPECT_EQ(Bridge().IsAdReady(kind), kind == AdKind::Native);
    }
}

using AdBridgeThreads = AdBridge;

TEST_F(AdBridgeThreads, CallsFromTheSdksThreadArriveInOrderOnTheMainThread) {
    constexpr int Calls = 500;
    StartWithSilentSdk();
    std::vector<int> arrived;
    // The thread's id is taken here, when the lambda is made on the main thread, and compared on
    // each arrival.
    const auto onShow = [&, mainThread = std::this_thread::get_id()](const AdImpression& impression) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        arrived.push_back(impression.requestBiddingType);
    };
    Bridge().ShowRewardAd_Gromore({.onAdShow = onShow});

    std::atomic<bool> isDone = false;
    // The proxy is copied before the thread starts, so the thread never touches `calls`. The
    // thread is declared last and so is joined before the flag is destroyed.
    const std::jthread sdk([&, proxy = Proxy("ShowRewarded")] {
        // Each call carries its number, 0 to 499, as the bidding type. The right count shows that
        // none was lost, the sorted order that none overtook another.
        for (int call = 0; call < Calls; ++call)
            proxy->Call("onRewardedAdShow", "", "", "", call, "");
        isDone = true;
    });
    while (!isDone)
        Step();
    // The flag is set after the last call, which may have come after the loop's last step. One
    // more step delivers the rest.
    Step();

    EXPECT_THAT(arrived, SizeIs(Calls));
    EXPECT_TRUE(std::ranges::is_sorted(arrived));
}

TEST_F(AdBridgeThreads, TheSdkMayGoOnCallingWhileTheGameQuits) {
    StartWithSilentSdk();
    // The silent SDK reports no loaded ad, so the flag is set by hand.
    Bridge().SetAdReady(AdKind::FullScreen, true);
    Show(AdKind::FullScreen);
    const std::jthread sdk([proxy = Proxy("ShowFullscreen")](std::stop_token stop) {
        while (!stop.stop_requested()) {
            proxy->Call("onFullVideoAdShow", "1", "2", "3");
            proxy->Call("onFullVideoAdClosed");
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    // Drops the recorded arguments, so that the thread's own handle is the one the test keeps to
    // the proxy.
    calls.clear();
    // Waits for the first callback, so that the other thread is certainly calling when the game
    // restarts.
    while (Heard().empty())
        Step();

    Restart();
    // Throws away what the old run heard. The thread is still calling, so anything heard after
    // this would have come through to the new run.
    Heard();
    StartAds();
    EXPECT_EQ(Heard(), "");
}

TEST_F(AdBridgeThreads, QuittingWithAnAdOnScreenPaysNothing) {
    StartAds();
    Show(AdKind::Native);
    Show(AdKind::Rewarded);
    Wait(1);
    // Leaves the rewarded ad open, so that the restart comes before it was watched to the end.
    player.Tap("AdVideo/Btn_Open");
    Restart();
    StartAds();

    // The line spans the restart: both shows come from the first run, and neither run may add a
    // reward.
    EXPECT_THAT(Heard(), AllOf(StartsWith("show show"), Not(HasSubstr("reward"))));
    EXPECT_FALSE(AdViewer::SeesAd());
    // The one show is still counted after the restart, although no reward was paid.
    EXPECT_EQ(Statistics().TotalStatistics.Of(AdKind::Rewarded).shows, 1);
}

} // namespace
} // namespace sorrelwick::test
