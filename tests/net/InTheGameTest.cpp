/*
 * Runs the client inside the whole game, with a simulated player at the screen and the local
 * server answering. A test sets a fault or changes the account on the server, then looks for the
 * effect where the game shows it: on a notice, in saved settings, in a manager or in a call to the
 * device.
 */
#include "app/AppFixture.h"
#include "game/minors/YoungAgeMgr.h"
#include "net/HTTPNetMgr.h"
#include "platform/http/Reachability.h"

// The client with the real game around it.

namespace sorrelwick::test {
namespace {

class InTheGame : public AppFixture {
protected:
    void BackOutOfNotice(std::string_view text) {
        player.WaitUntil("a notice", [&] { return player.ReadMessageBox().find(text) != std::string::npos; });
        Wait(0.5);
        player.PressBack();
    }
};

TEST_F(InTheGame, TheBackKeyOnTheReconnectNoticeStillReconnects) {
    Server().Inject({.path = "login/visitor", .times = 2, .httpStatus = 503});
    BackOutOfNotice("当前网络不佳");
    player.PassStartGate();
    EXPECT_EQ(player.Saved<std::string>("open_uid"), Server().ReadPlayer().openUid);
    // The two faults use up the login's two tries and bring up the notice, so the third request is
    // the one that the back key set off.
    EXPECT_EQ(Server().Requests("login/visitor").size(), 3);
}

TEST_F(InTheGame, TheBackKeyDoesNotLetABlockedPlayerIn) {
    Server().Inject({.path = "risk/check", .status = 2100, .desc = "账号已被封禁"});
    BackOutOfNotice("账号已被封禁");
    EXPECT_TRUE(WaitForQuit());
}

TEST_F(InTheGame, RepliesReachTheAdsTheMinorsRulesAndTheScreen) {
    WaitAtConsent();
    HTTPNetMgr& net = *HTTPNetMgr::Instance();
    Server().Inject({.path = "anti_addiction",
                     .body = R"({"status": 1000, "data": {"age": 15, "current_time": 99, "result": 1}})"});
    // A level of 100 bars rewarded ads, while the login tests get a ban notice at 200.
    Server().ChangePlayer([](server::Player& account) { account.adRiskLevel = 100; });
    net.SendTask_YoungAgeLimit_GetRequest();
    net.SendAdRickRequest();
    // The ad reward waits for the first reply, because that request opens the task which the
    // reward then finishes.
    net.SendTaskGetLuckyPocket2Request([&net] { net.SendTaskQiangTanGuangGaoAdRewardRequest(); });
    Wait(0.5);

    const YoungAgeMgr& minors = YoungAgeMgr::Instance();
    EXPECT_EQ(std::tuple(minors.Age(), minors.CurrentTime(), minors.Result()), std::tuple(15, 99, 1));
    EXPECT_TRUE(player.Saved<bool>("IsForbidUser_Rewarded"));
    EXPECT_EQ(player.Read("FloatMessage"), "获得 150 提现券");

    Reachability::Set(NetworkReachability::NotReachable);
    Wait(1);
    EXPECT_THAT(player.ReadMessageBox(), HasSubstr("当前网络不佳"));
}

TEST_F(InTheGame, AnUpdateOfferReachesTheDevicesPrompt) {
    Server().Configure(R"({"update": {"versionCode": 101}})");
    player.WaitUntil("the prompt", [] { return CallsWith("UpdateApp") == 1; });
}

} // namespace
} // namespace sorrelwick::test
