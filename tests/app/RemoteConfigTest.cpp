/*
 * Checks how remotely configured values are fetched, retried and put in place, against a local
 * server that can be told to fail, delay or falsify its replies. VantleMgr sends one request per
 * item, and the results are read back from NetData, YoungAgeMgr, AdMgr and HTTPNetMgr.
 * LoadFullModule() writes what its caller hears into the list "heard", which the tests compare
 * entry by entry. Tests that load more than once clear that list first, since it otherwise keeps
 * growing.
 */
#include "ads/AdMgr.h"
#include "ads/forbid/AdForbidRules.h"
#include "app/AppEvents.h"
#include "app/AppFixture.h"
#include "app/config/VantleMgr.h"
#include "game/minors/YoungAgeMgr.h"
#include "kernel/FrameworkException.h"
#include "kernel/event/IEventManager.h"
#include "net/HTTPNetMgr.h"
#include "net/NetData.h"
#include "platform/http/Http.h"
#include "platform/http/Reachability.h"

namespace sorrelwick::test {
namespace {

constexpr const char* ConfigPath = "/base/prod/";

class RemoteConfig : public AppFixture {
protected:
    std::vector<std::string> KeysAskedFor() {
        std::vector<std::string> keys;
        for (const server::Request& request : Server().Requests(ConfigPath))
            keys.push_back(request.Field("item_key"));
        return keys;
    }

    /// Loads the full-module switch with a retry, and writes down what the caller hears.
    void LoadFullModule() {
        // Attempts are counted from 0, so one failure followed by a good retry reads "failure 0",
        // "value 1".
        VantleMgr::Instance()->LoadVantle_AutoReconnect(
            VantleItem::IsOpenFullModule,
            [this](int value) { heard.push_back("value " + std::to_string(value)); },
            [this](int attempt) { heard.push_back("failure " + std::to_string(attempt)); });
    }

    /// Holds the next reply back until its request has timed out and the retry has been answered.
    void OutliveTheTimeOut(server::Fault lateReply) {
        lateReply.path = ConfigPath;
        // Only the first request meets the fault; the retry gets the server's ordinary reply.
        lateReply.times = 1;
        lateReply.delayMilliseconds = server::Fault::UntilReleased;
        Server().Inject(lateReply);
        // With this set, the clock would stand still while a reply is outstanding, and the held
        // request could not time out.
        clockWaitsForReplies = false;
        LoadFullModule();
        // Lets real time pass without stepping the app until the request has arrived. Otherwise
        // the time-out might strike before the server holds anything.
        while (Server().HeldReplies() == 0)
            Http::AwaitReplies(0.001);
        player.WaitUntil(
            "the time-out", [this] { return !heard.empty(); }, 5.2);
        // The held request stays in flight throughout, so a count above one means that the retry
        // is still under way. Its answer has to be in before the late reply is let go.
        while (Http::InFlight() > 1) {
            Http::AwaitReplies(0.001);
            App().Step();
        }
        Server().ReleaseReplies();
        clockWaitsForReplies = true;
        Wait(6);
    }

    std::vector<std::string> heard;
};

TEST_F(RemoteConfig, StartUpFetchesSixItemsAndPutsThemInPlace) {
    // The ampersand and the Chinese letters would break a request field that was sent without
    // encoding.
    UseSettings(R"({"device": {"channel": "a&b 渠道"}})");
    Server().Configure(
        R"({"remote": {"IsOpenPureGame": 7, "IsOpenFullModule": 2, "AdReward_Daily_Max_Num": 33}})");
    // The event component has to exist before the test can subscribe, and the subscriptions have
    // to stand before the items arrive.
    Launch();
    AppBoot::Event().Subscribe<IsOpenFullModuleEventArgs>([this] { heard.push_back("full module"); });
    AppBoot::Event().Subscribe<FreshYoungAgeLimitEventArgs>([this] { heard.push_back("minors"); });
    AppBoot::Event().Subscribe<IsOpenPromotionAppsWindowEventArgs>([this] { heard.push_back("promotion"); });
    WaitAtConsent();

    EXPECT_THAT(KeysAskedFor(),
                ElementsAre("IsOpenPureGame", "IsOpenFullModule", "YoungAgeLimit", "ForbidRules",
                            "IsOpenPromotionAppsWindow", "AdReward_Daily_Max_Num"));
    const server::Request request = Server().Requests(ConfigPath).at(0);
    EXPECT_EQ(request.path, "/vantle/api/app/config/v2/52081734/base/prod/");
    EXPECT_EQ(request.Field("version_code"), "100");
    EXPECT_EQ(request.Field("channel"), "a&b 渠道");

    EXPECT_THAT(heard, ElementsAre("full module", "minors", "promotion"));
    EXPECT_EQ(NetData::Instance().IsOpenPureGame(), 7);
    EXPECT_EQ(NetData::Instance().IsOpenFullModule(), 2);
    EXPECT_EQ(NetData::Instance().IsOpenPromotionAppsWindow(), 1);
    EXPECT_TRUE(YoungAgeMgr::Instance().IsOpenYoungAgeLimit());
    EXPECT_EQ(AdMgr::Instance().ForbidRules().RoundRewardCheckClickRate, 90);
    EXPECT_EQ(HTTPNetMgr::Instance()->Daily_Max_RewardNum, 33);
    EXPECT_ANY_THROW(player.Saved<bool>("OpenLogoWindowHideElement"));
}

TEST_F(RemoteConfig, WithoutTheServiceTheDefaultsHoldAndTheGameStarts) {
    // No "times" is given, so the retries fail as well: six items with two attempts each make the
    // 12 requests counted below.
    Server().Inject({.path = ConfigPath, .httpStatus = 500});
    WaitAtConsent();

    EXPECT_EQ(KeysAskedFor().size(), 12u);
    EXPECT_THAT(console.Take(LogType::Error), Contains("Vantle:加载配置 IsOpenFullModule 最终失败"));
    EXPECT_EQ(NetData::Instance().IsOpenPureGame(), 1);
    EXPECT_EQ(NetData::Instance().IsOpenFullModule(), 0);
    EXPECT_FALSE(YoungAgeMgr::Instance().IsOpenYoungAgeLimit());
    EXPECT_EQ(AdMgr::Instance().ForbidRules().ClickNum, 3);
    EXPECT_EQ(HTTPNetMgr::Instance()->Daily_Max_RewardNum, 2000);
    player.PassStartGate();
}

TEST_F(RemoteConfig, EachItemAsksForItsOwnKey) {
    WaitAtConsent();
    using enum VantleItem;
    const std::pair<VantleItem, const char*> items[] = {
        {IsOpenPureGame, "IsOpenPureGame"},
        {IsOpenFullModule, "IsOpenFullModule"},
        {YoungAgeLimit, "YoungAgeLimit"},
        {ForbidRules, "ForbidRules"},
        {IsOpenPromotionAppsWindow, "IsOpenPromotionAppsWindow"},
        {AdReward_Daily_Max_Num, "AdReward_Daily_Max_Num"},
        {HaveLoginProcedure, "HaveLoginProcedure"},
        {HavePhoneLogin, "HavePhoneLogin"},
        {RandomForbid, "RandomForbid"},
        {APPSTORE_URL_CODE, "APPSTORE_URL_CODE"}};
    for (const auto& [item, key] : items) {
        VantleMgr::Instance()->LoadVantle(item);
        // Gives the request time to reach the server, so that the last key in the list belongs to
        // this item.
        Wait(0.1);
        EXPECT_EQ(KeysAskedFor().back(), key);
    }
    // The table has ten entries, so this casts 10, a number for which no item exists.
    EXPECT_THROW(VantleMgr::Instance()->LoadVantle(static_cast<VantleItem>(std::size(items))),
                 FrameworkException);
}

TEST_F(RemoteConfig, AMissingMemberReadsAsZero) {
    // The reply counts as a success although it carries no data. The values therefore become 0 and
    // do not keep the defaults that hold after a failure, such as 3 for ClickNum and 2000 for the
    // daily maximum.
    Server().Inject({.path = ConfigPath, .body = R"({"status": 1000})"});
    WaitAtConsent();
    EXPECT_EQ(NetData::Instance().IsOpenPureGame(), 0);
    EXPECT_EQ(AdMgr::Instance().ForbidRules().ClickNum, 0);
    EXPECT_EQ(HTTPNetMgr::Instance()->Daily_Max_RewardNum, 0);
}

TEST_F(RemoteConfig, ACallerHearsOfEachFailure) {
    struct Case {
        server::Fault fault;
        double seconds;
        std::vector<std::string> heard;
        int value;
    };
    // The first case fails once and recovers; the second fails on both attempts and ends with the
    // default 0. The last two have bodies that cannot be used, which is not reported at once:
    // nothing is heard after 4.9 seconds, but after 5.3 the failure and the retry's value are both
    // in.
    const Case cases[] = {
        {{.times = 1, .status = 2000}, 1, {"failure 0", "value 1"}, 1},
        {{.httpStatus = 404}, 1, {"failure 0", "failure 1"}, 0},
        {{.times = 1, .body = "<html>"}, 4.9, {}, 5},
        {{.times = 1, .body = R"({"status": 1000, "data": {"IsOpenFullModule": "on"}})"},
         5.3,
         {"failure 0", "value 1"},
         1},
    };
    WaitAtConsent();
    for (Case expected : cases) {
        expected.fault.path = ConfigPath;
        heard.clear();
        // No reply in these cases carries a 5, so a 5 found afterwards means that nothing has been
        // written.
        NetData::Instance().SetIsOpenFullModule(5);
        // The 404 fault has no limit on its use and would spoil the following cases.
        Server().ClearFaults();
        Server().Inject(expected.fault);
        LoadFullModule();
        Wait(expected.seconds);
        EXPECT_EQ(heard, expected.heard);
        EXPECT_EQ(NetData::Instance().IsOpenFullModule(), expected.value);
    }

    heard.clear();
    Server().Inject({.path = ConfigPath, .times = 1, .httpStatus = 500});
    LoadFullModule();
    // The first request went out while there was a network. The retry finds none and fails within
    // a single step, without waiting for a time-out.
    Reachability::Set(NetworkReachability::NotReachable);
    Step();
    EXPECT_THAT(heard, ElementsAre("failure 0", "failure 1"));
}

TEST_F(RemoteConfig, ALateFailureIsIgnoredButALateSuccessCounts) {
    WaitAtConsent();
    OutliveTheTimeOut({.httpStatus = 500});
    // The late 500 adds no third entry, since the attempt it belongs to was already reported as
    // failed. A late success below does add one, and its 2 comes after the retry's 1.
    EXPECT_THAT(heard, ElementsAre("failure 0", "value 1"));
    EXPECT_EQ(NetData::Instance().IsOpenFullModule(), 1);

    heard.clear();
    OutliveTheTimeOut({.body = R"({"status": 1000, "data": {"IsOpenFullModule": 2}})"});
    EXPECT_THAT(heard, ElementsAre("failure 0", "value 1", "value 2"));
}

TEST_F(RemoteConfig, OfflineThePlayerIsAskedToReconnectAtGrowingIntervals) {
    // Without this the version check would come first and ask its own question about the network.
    UseSettings(R"({"startUp": {"needCheckVersion": false}})");
    Reachability::Set(NetworkReachability::NotReachable);
    player.WaitFor("MessageBox/Ok");
    EXPECT_EQ(player.ReadMessageBox(), "当前网络不佳，请检查网络后再连接");
    EXPECT_FALSE(player.Sees("MessageBox/No"));

    // The pause grows from 3 to 6 seconds and then stays there. Each round looks 0.2 seconds
    // early, when the box must be gone, and allows 0.4 more: the first one has to return between
    // 2.8 and 3.2 seconds.
    for (const double pause : {3, 6, 6}) {
        player.AnswerMessageBox(true);
        EXPECT_EQ(player.Read("FloatMessage"), "重新连接中...");
        Wait(pause - 0.2);
        EXPECT_EQ(player.ReadMessageBox(), "");
        player.WaitFor("MessageBox/Ok", 0.4);
    }
    EXPECT_THAT(Server().Requests(), IsEmpty());

    Reachability::Set(NetworkReachability::ViaLocalAreaNetwork);
    player.AnswerMessageBox(true);
    player.PassStartGate();
}

} // namespace
} // namespace sorrelwick::test
