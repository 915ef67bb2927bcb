/*
 * Tests the chain of requests that logs a player in, and what the player is told when a link of it
 * breaks. The server's faults and the reported reachability decide how each step ends, while the
 * recording host keeps the notices, floating texts and progress calls in order. The clock is moved
 * on by waiting, and because Host().Take() empties the record, each check covers only what
 * happened since the last one.
 */
#include "net/NetFixture.h"

#include <gmock/gmock.h>

#include <thread>

namespace sorrelwick::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The host records a notice as its title, text and button, parted by bars.
const std::string ReconnectNotice = "notice 提示|当前网络不佳，请检查网络后再连接|重新连接";
const Lines WholeChain{"logged in", "checked", "economy", "economy"};

class Login : public NetFixture {
protected:
    /// Closes the reconnect notice, and measures how long the next one takes.
    double SecondsToNextNotice() {
        // Closing the notice is what starts the next attempt, so the time is measured from here.
        // Each poll below empties the host's record, so the notice and any call before it are gone
        // when this returns.
        Host().CloseNotice();
        EXPECT_THAT(Host().Take(), ElementsAre("float 重新连接中..."));
        const double start = Clock().MonotonicSeconds();
        EXPECT_TRUE(
            WaitUntil([this] { return testing::Value(Host().Take(), testing::Contains(ReconnectNotice)); }));
        return Clock().MonotonicSeconds() - start;
    }
};
using LoginThreads = Login;

TEST_F(Login, WaitsForTheDeviceIdAndThenRunsTheWholeChain) {
    Host().deviceId = "";
    Net().Init();
    Wait(2);
    // Without a device id nothing may go out, not even the version check, which needs no login.
    EXPECT_THAT(TakePaths(), IsEmpty());

    Host().deviceId = "phone-2";
    Wait(3);
    EXPECT_EQ(Host().Take(), WholeChain);
    Lines paths;
    for (const server::Request& request : TakeRequests())
        paths.push_back(request.path);
    EXPECT_THAT(paths, ElementsAre("version/check", "login/visitor", "auth/user/info", "auth/user/risk/check",
                                   "auth/game/rank/user", "auth/withdraw/account/info", "auth/user/info"));

    // The account is found under the device id with a suffix that the client adds, not under the
    // bare id.
    const server::Player player = Server().ReadPlayer("phone-2qzVersionTwo");
    EXPECT_EQ(Net().GetOpenUid(), player.openUid);
    EXPECT_EQ(Host().Records().GetString("open_uid"), player.openUid);
    EXPECT_EQ(Host().Records().GetString("uid"), std::to_string(player.uid));

    // As at midnight.
    Net().SendLoginVisitorRequest();
    // A login on top of a finished one runs every step again instead of stopping at the saved
    // account.
    Wait(2);
    EXPECT_EQ(Host().Take(), WholeChain);
}

TEST_F(Login, EachStepHasItsOwnPatience) {
    // A fault without a count outlasts all tries, while one with .times = 1 spoils only the first.
    // The user info is asked for twice in a good chain, so one spoiled try makes three requests:
    // the failure, its repeat and the later refresh. The risk check gets a single try, and a
    // failing version check does not hold up the login.
    const struct {
        server::Fault fault;
        std::size_t tries;
        Lines calls;
    } cases[] = {
        {{.path = "version/check", .httpStatus = 500}, 2, WholeChain},
        {{.path = "login/visitor", .times = 1, .httpStatus = 500}, 2, WholeChain},
        {{.path = "login/visitor", .status = 2000}, 2, {ReconnectNotice}},
        {{.path = "login/visitor", .status = 1000}, 2, {ReconnectNotice}},
        {{.path = "login/visitor", .body = R"({"status": 1000, "data": {"uid": 5}})"}, 2, {ReconnectNotice}},
        {{.path = "user/info", .times = 1, .status = 2000}, 3, WholeChain},
        {{.path = "user/info", .status = 2000}, 2, {"logged in", ReconnectNotice}},
        {{.path = "risk/check", .httpStatus = 500}, 1, {"logged in", ReconnectNotice}},
        {{.path = "risk/check", .body = "<html>"}, 1, {"logged in", ReconnectNotice}},
        {{.path = "risk/check", .status = 2001}, 1, {"logged in", "notice 登陆失败|模拟故障|确定"}},
        {{.path = "risk/check", .status = 2100}, 1, {"logged in", "notice 通知|模拟故障|确定"}},
    };
    for (const auto& [fault, tries, calls] : cases) {
        SCOPED_TRACE(fault.path);
        Restart();
        // A uid saved by the case before would otherwise satisfy the last check of this one.
        Host().Records().DeleteAll();
        Server().ClearFaults();
        Server().ClearRequests();
        Server().Inject(fault);
        Net().Init();
        Wait(12);
        EXPECT_EQ(Server().Requests(fault.path).size(), tries);
        EXPECT_EQ(Host().Take(), calls);
        // The uid is saved only once the login itself has succeeded, whatever happens to the later
        // steps.
        EXPECT_EQ(Host().Records().HasKey("uid"), calls[0] == "logged in");
    }
}

TEST_F(Login, AStepThatGetsNoAnswerAfterTheLoginStartsAgainFromTheLogin) {
    // The counts match the tries of each step, two for the user info and one for the risk check.
    // The faults are therefore used up when the notice appears, and the next attempt can succeed.
    const server::Fault cases[] = {
        {.path = "auth/user/info", .times = 2, .httpStatus = 500},
        {.path = "auth/user/info", .times = 2, .status = 2000},
        {.path = "auth/user/risk/check", .times = 1, .httpStatus = 500},
        {.path = "auth/user/risk/check", .times = 1, .body = R"({"status": )"},
    };
    for (const server::Fault& fault : cases) {
        SCOPED_TRACE(fault.path);
        Restart();
        Server().ClearFaults();
        Server().Inject(fault);
        Net().Init();
        Wait(12);
        EXPECT_THAT(Host().Take(), ElementsAre("logged in", ReconnectNotice));

        // Only requests sent after the notice may count, as the first attempt already sent a
        // login.
        Server().ClearRequests();
        Host().CloseNotice();
        Wait(2);
        EXPECT_THAT(Host().Take(),
                    ElementsAre("float 重新连接中...", "logged in", "checked", "economy", "economy"));
        EXPECT_THAT(TakePaths(),
                    testing::IsSupersetOf({"login/visitor", "auth/user/info", "auth/user/risk/check"}));
    }
}

TEST_F(Login, OfflineItAsksToReconnectAfterLongerAndLongerWaits) {
    Reachability::Set(NetworkReachability::NotReachable);
    Server().Inject({.httpStatus = 503});
    Net().Init();
    Wait(0.3);
    // Offline, the login is not tried a second time before the notice, which is up within 0.3
    // seconds.
    EXPECT_THAT(TakePaths(), ElementsAre("login/visitor", "version/check"));
    EXPECT_THAT(Host().Take(), ElementsAre(ReconnectNotice));
    // The wait doubles after the first attempt and then stays the same: 3, 6 and 6 seconds.
    for (const double seconds : {3, 6, 6})
        EXPECT_NEAR(SecondsToNextNotice(), seconds, 0.15);

    // Only the server recovers here. Reachability still says NotReachable, so an answer that
    // arrives is enough to log in.
    Server().ClearFaults();
    Host().CloseNotice();
    Wait(2);
    EXPECT_THAT(Host().Take(), testing::IsSupersetOf(WholeChain));
}

TEST_F(Login, ALostNetworkIsPutToThePlayerUntilItIsBack) {
    Net().Init();
    Wait(2);
    Host().Take();
    Reachability::Set(NetworkReachability::NotReachable);
    // The change alone brings up the notice, without waiting for a request to fail.
    EXPECT_THAT(Host().Take(), ElementsAre(ReconnectNotice, "close page"));
    EXPECT_NEAR(SecondsToNextNotice(), 3, 0.15);

    Reachability::Set(NetworkReachability::ViaCarrierDataNetwork);
    Host().CloseNotice();
    Wait(10);
    // The player was logged in before the loss, so in ten seconds there is neither a second login
    // nor another notice.
    EXPECT_THAT(Host().Take(), ElementsAre("float 重新连接中..."));
}

TEST_F(Login, ARefusedPlayerCanOnlyQuit) {
    Host().Records().SetBool("Game.HasGameProcedureLaunch", true);
    // Status 2001 refuses the player but reports the failure to the caller and leaves the launch
    // flag as it was. Status 2100 below is a ban: it clears the flag and saves before quitting.
    Server().Inject({.status = 2001, .desc = "异常"});
    Net().SendUserRiskCheckRequest(Say("success"), Say("failure"));
    Step();
    Host().CloseNotice();
    EXPECT_THAT(TakeHeard(), ElementsAre("failure"));
    EXPECT_THAT(Host().Take(), ElementsAre("notice 登陆失败|异常|确定", "quit"));
    EXPECT_TRUE(Host().Records().GetBool("Game.HasGameProcedureLaunch"));

    Server().Inject({.status = 2100, .desc = "已封号"});
    Net().SendUserRiskCheckRequest(Say("success"), Say("failure"));
    Step();
    // Even after more than five seconds a ban has called neither action, so a caller must not
    // count on hearing back.
    Wait(5.2);
    Host().CloseNotice();
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(Host().Take(), ElementsAre("notice 通知|已封号|确定", "save", "quit"));
    // The default is true, so false can only come from a value that was really stored.
    EXPECT_FALSE(Host().Records().GetBool("Game.HasGameProcedureLaunch", true));

    // This single reply goes ahead of the 2100 fault, which still stands.
    Answer("", R"({"ad_risk_level": 200})");
    Net().SendAdRickRequest();
    Step();
    Host().CloseNotice();
    EXPECT_THAT(Host().Take(), ElementsAre("notice 通知|您已被封禁|确定", "quit"));
}

TEST_F(Login, OnlyAnOfferWithAWebAddressPromptsForAnUpdate) {
    // The flag must be true and the link a web address. Neither force_flag without the flag nor a
    // link that is a file or a command leads to a prompt.
    const std::pair<const char*, Lines> cases[] = {
        {R"({"update_flag": true, "force_flag": 2, "ver_link": "http://a/"})", {"offer update http://a/||"}},
        {R"({"update_flag": false, "force_flag": 1, "ver_link": "http://a/"})", {}},
        {R"({"update_flag": true, "ver_link": "file:///etc/passwd"})", {}},
        {R"({"update_flag": true, "ver_link": "--help; reboot"})", {}},
    };
    for (const auto& [data, calls] : cases) {
        Answer("", data);
        Net().SendVersionCheckRequest();
        Step();
        EXPECT_EQ(Host().Take(), calls) << data;
    }
}

// The alias puts this test in a suite of its own. Actions are queued before the login, from within
// a running action and from a second thread, and each must run exactly once; an empty action must
// do no harm.
TEST_F(LoginThreads, QueuedActionsRunOnceWhoeverQueuesThem) {
    HTTPNetMgr& net = Net();
    net.ExecuteLoginTodoAction({});
    net.ExecuteLoginTodoAction([&] {
        for (int more = 0; more < 50; ++more)
            net.ExecuteLoginTodoAction(Say("queued during the pass"));
    });
    int fromThread = 0;
    std::thread other([&] {
        for (int count = 0; count < 1000; ++count)
            net.ExecuteLoginTodoAction([&fromThread] { ++fromThread; });
    });
    net.Init();
    Wait(2);
    // The thread may still be queuing when the first login runs its actions, so the total is not
    // checked yet. After the join all 1000 are queued, and the second login runs those that came
    // too late for the first.
    other.join();
    EXPECT_EQ(heard.size(), 50);

    net.SendLoginVisitorRequest();
    Wait(2);
    // Still 50, so actions that have run are not kept for the next login.
    EXPECT_EQ(heard.size(), 50);
    EXPECT_EQ(fromThread, 1000);
}

} // namespace
} // namespace sorrelwick::test
