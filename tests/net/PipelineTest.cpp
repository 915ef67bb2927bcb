/*
 * Drives the client against a test server and checks what goes out, which actions and events
 * follow, and what the store keeps. A test sets up replies with Inject or Answer, calls Listen if
 * it wants events, sends through Net(), then moves the clock with Step or Wait so that replies and
 * time outs are handled. Actions made by Say and announced events land in one list, heard, so
 * their order can be compared. The Take calls empty what they return, which lets one test check
 * several sends in turn.
 */
#include "kernel/datanode/IDataNodeManager.h"
#include "net/NetFixture.h"
#include "net/records/RewardRecords.h"
#include "platform/storage/Settings.h"

#include <gmock/gmock.h>

#include <thread>

namespace sorrelwick::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Pipeline : public NetFixture {
protected:
    // Takes the requests out, so a later call sees just what was sent after this one. A wrong
    // count is reported by the expectation; with no request at all, at(0) throws instead of
    // reading past the end.
    server::Request OnlyRequest() {
        auto requests = TakeRequests();
        EXPECT_EQ(requests.size(), 1);
        return requests.at(0);
    }

    // Replies get stuck in the server until ReleaseReplies, so the clock must stop waiting for
    // them first. Once released they carry status 1000, which counts as success.
    void HoldReplies() {
        clockWaitsForReplies = false;
        Server().Inject({.delayMilliseconds = server::Fault::UntilReleased, .status = 1000});
    }

    // Expects HoldReplies to have been called, and count to be no more than the requests sent, or
    // the loop never ends.
    void ReleaseReplies(int count) {
        // Requests reach the server on their own time. Releasing before count replies are held
        // would let go of too few.
        while (Server().HeldReplies() < count)
            std::this_thread::yield();
        // The clock waits for replies again before the step, so that the step takes in what was
        // just released.
        Server().ReleaseReplies();
        clockWaitsForReplies = true;
        Step();
    }
};
using PipelineThreads = Pipeline;

TEST_F(Pipeline, SignsTheRawValuesInTheServersKeyOrder) {
    Settings::Overlay(R"x({"device": {"os": "Debian (12)", "model": "PC"}})x");
    // The task id holds characters that a form would escape. The expected map has it unescaped,
    // and the signature is taken over that raw text.
    Net().SendTaskSubmitNormalTakeRequest({}, {}, "k1", "甲 &=+#%");

    // The clock stands at 1772424000, which is 04:00 UTC and 12:00 in China; adding 28800 seconds
    // gives the app_ts of 1772452800. The map sorts its keys by itself, so the order below proves
    // nothing: the order in which the client signs shows in app_sign alone.
    const server::Request request = OnlyRequest();
    // The signature is from md5sum; the time is noon in China, read as UTC.
    const std::map<std::string, std::string> expected{{"app_key", "52081734"},
                                                      {"app_sign", "60EF75EBD6A5A913F0E3C4D7A481A362"},
                                                      {"app_ts", "1772452800"},
                                                      {"baffle_mode", "0"},
                                                      {"channel", "store"},
                                                      {"dev_mode", "1"},
                                                      {"device_id", "phone-1qzVersionTwo"},
                                                      {"open_uid", ""},
                                                      {"position", "reward"},
                                                      {"root", "0"},
                                                      {"sim_count", "2"},
                                                      {"simulator", "0"},
                                                      {"smeng_b", "0"},
                                                      {"task_id", "甲 &=+#%"},
                                                      {"taskKey", "k1"},
                                                      {"up", "ANDROID"},
                                                      {"ver_code", "100"},
                                                      {"ver_name", "1.0.0"}};
    // Comparing the whole map also catches a field too many, and open_uid has to be sent even when
    // empty.
    EXPECT_EQ(request.fields, expected);
    // The brackets of "Debian (12)" are dropped, since brackets enclose the comment part of this
    // header.
    EXPECT_EQ(request.headers.at("User-Agent"), "brontal(Linux;Debian 12;PC)");
    EXPECT_EQ(Host().Records().GetInt("CurrentVerCode"), 100);
}

TEST_F(PipelineThreads, DeviceFactsFollowTheValidityCheckAndAreReadAgainOnce) {
    // Gives three digits in the order smeng_b, root, baffle_mode, so "101" means that root alone
    // is 0.
    const auto facts = [this] {
        Net().SendSavingBoxRequest();
        const server::Request request = OnlyRequest();
        return request.Field("smeng_b") + request.Field("root") + request.Field("baffle_mode");
    };
    Host().isAccessibilityEnabled = true;
    EXPECT_EQ(facts(), "001");

    // The answer may come from another thread, so it is given while a request is being built. That
    // request may or may not see it, hence its result is ignored; after the join the next one
    // must.
    std::thread native([answer = Host().answerValidity] { answer(7); });
    facts();
    native.join();
    Host().flags.isRooted = true;
    // The flags are read a second time between 119 and 121 seconds from here. At 119 the device is
    // already rooted but root is still sent as 0.
    Wait(119);
    EXPECT_EQ(facts(), "101");
    Wait(2);
    // The second reading has seen the rooted device by now. Another 125 seconds without a change
    // back to 0 show that there is no third reading.
    Host().flags.isRooted = false;
    Wait(125);
    EXPECT_EQ(facts(), "111");
}

TEST_F(Pipeline, ALateReplySucceedsAfterTheTimeOut) {
    HoldReplies();
    Listen<HTTPMsgReceive_SavingBoxEventArgs>();
    Net().SendSavingBoxRequest(Say("success"), Say("failure"));
    // The time out falls between 4.9 and 5.2 seconds: nothing may be heard before it, and failure
    // with event 200 after it.
    Wait(4.9);
    EXPECT_THAT(heard, IsEmpty());
    Wait(0.3);
    EXPECT_THAT(TakeHeard(), ElementsAre("failure", "event 200"));

    // The time out has been reported, yet the reply is still taken in: success is told after
    // failure, and the reply is stored.
    ReleaseReplies(1);
    EXPECT_THAT(TakeHeard(), ElementsAre("success", "event 100"));
    EXPECT_TRUE(Data().MsgReceive_SavingBox);
}

TEST_F(Pipeline, ASecondSendTakesOverTheActionsAndTheTimeOut) {
    HoldReplies();
    Net().SendSavingBoxRequest(Say("first"), Say("first failed"));
    // The first send is at 0 seconds and the second at 3, with the replies let go at 6. The first
    // time out would have struck at about 5, and the second would at about 8, so hearing neither
    // failure shows that the second send cancels the first time out and the replies cancel the
    // second.
    Wait(3);
    Net().SendSavingBoxRequest(Say("second"), Say("second failed"));
    Wait(3);
    ReleaseReplies(2);
    Wait(6);
    // Both replies run the actions of the latest send, so "second" is heard twice and "first" not
    // at all.
    EXPECT_THAT(heard, ElementsAre("second", "second"));
}

TEST_F(Pipeline, RepliesMayOutliveTheirSenderAndTheRun) {
    struct Window : Trackable {};
    auto window = std::make_unique<Window>();
    Answer("", "null");
    // The action is tied to the window, which is destroyed before the step takes in the reply. The
    // reply must still be stored, while its action stays silent.
    Net().SendSavingBoxRequest({window.get(), Say("success")});
    window.reset();
    Step();
    EXPECT_TRUE(Data().MsgReceive_SavingBox);

    Net().SendSavingBoxRequest(Say("success"), Say("failure"));
    // Restarts with a request under way. The wait goes past the time out, so neither a reply nor a
    // time out of the old run may call its actions. The list was not emptied before, so the last
    // check covers the destroyed window as well.
    Restart();
    Wait(6);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Pipeline, BadRepliesNeverCountAsSuccess) {
    // Put into several bodies so that the log can be searched for it at the end. As a bare number
    // it also exceeds the largest 32-bit integer, 2147483647, and the reply is refused.
    const std::string secret = "13812345678";
    // The coins are pasted in as they are, so a caller can pass a number or, with its own quotes,
    // a text.
    const auto box = [](std::string coins) {
        return R"({"status": 1000, "data": {"today_saving_coin": )" + coins + "}}";
    };
    // Event 200 stands for a body that cannot be read as a reply, 202 for one whose status is not
    // a success, and 201 for a failed transfer. Status 4294968296 is 2^32 + 1000 and would become
    // 1000 if cut to 32 bits, as 1000.5 would if its fraction were dropped. The 200000 brackets
    // would exhaust the stack of a parser that recurses without a limit. The last body is valid
    // but has 2097152 spaces after it, and is refused for its size.
    const struct {
        std::string body;
        std::string event;
        int httpStatus = 200;
    } cases[] = {
        {"", "event 200"},
        {"null", "event 200"},
        {"[1000]", "event 200"},
        {"<html>\xff\xfe" + secret, "event 200"},
        {box("5").substr(0, 30), "event 200"},
        {box("5") + "}", "event 200"},
        {std::string(200'000, '['), "event 200"},
        {R"({"status": "1000"})", "event 200"},
        {R"({"status": 1000.5})", "event 200"},
        {R"({"status": 4294968296})", "event 200"},
        {R"({"status": 1000, "data": []})", "event 200"},
        {box('"' + secret + '"'), "event 200"},
        {box(secret), "event 200"},
        {"{}", "event 202"},
        {box("5"), "event 201", 500},
        {box("5") + std::string(2 << 20, ' '), "event 201"},
    };
    Listen<HTTPMsgReceive_SavingBoxEventArgs>();
    for (const auto& [body, event, httpStatus] : cases) {
        // Some bodies run to megabytes, so a failure message quotes just the start.
        SCOPED_TRACE(body.substr(0, 70));
        Server().Inject({.httpStatus = httpStatus, .body = body});
        Net().SendSavingBoxRequest(Say("success"), Say("failure"));
        // Waits past the time out, so that a failure told early and then once more at the time out
        // would show up as two.
        Wait(5.2);
        EXPECT_THAT(TakeHeard(), ElementsAre("failure", event));
        EXPECT_FALSE(Data().MsgReceive_SavingBox);
    }
    // Errors may be logged for these replies, but without quoting the body or the signed request.
    for (const std::string& line : console.Take(LogType::Error))
        EXPECT_THAT(line, testing::Not(testing::ContainsRegex(secret + "|app_sign")));
}

TEST_F(Pipeline, ATaskKeyCannotLeaveItsPathSegment) {
    Net().SendTask_GetDailyPickKeyAndIDRequest({}, {}, "../user/logoff?a=b#");
    const server::Request request = OnlyRequest();
    // The key arrives whole as path text. The fifteen fields are the common ones, so "?a=b" was
    // not split off into a field of its own.
    EXPECT_EQ(request.path, "auth/task/../user/logoff?a=b#");
    EXPECT_EQ(request.fields.size(), 15);

    Net().SendTask_Submit_DailyPickRequest();
    // A missing key still gives a request, with nothing after the last slash.
    EXPECT_EQ(OnlyRequest().path, "auth/task/submit/");

    Listen<HTTPMsgReceive_WithdrawDailyTaskSubmitEventArgs>();
    // Escaping leaves dots as they are, and a path segment of one or two dots is resolved away
    // when an address is normalised. Such a key is therefore refused without a request. The
    // failure comes as event 201, but not from within the call that sends.
    for (const char* key : {".", ".."}) {
        Net().SendWithdrawDailyTaskSubmitRequest(Say("success"), Say("failure"), key, "1");
        EXPECT_THAT(heard, IsEmpty());
        Wait(6);
        EXPECT_THAT(TakeHeard(), ElementsAre("failure", "event 201"));
        EXPECT_THAT(TakePaths(), IsEmpty());
    }
}

TEST_F(Pipeline, SomeFailureActionsAreToldWhatToSay) {
    const HTTPNetMgr::TextAction tell = [this](const std::string& text) { heard.push_back(text); };
    for (const server::Fault& fault :
         {server::Fault{.status = 7, .desc = "不行"}, {.httpStatus = 404}, {.body = "?"}}) {
        Server().Inject(fault);
        Net().SendUserInviteRequest("1", {}, tell);
        // Waiting out each send before the next fixes the order of the texts as two for each
        // fault, the invite first.
        Wait(5.2);
        Net().SendTask_YoungAgeLimit_PostRequest({}, tell, "张三", "1");
        Wait(5.2);
    }
    // A refusal passes on the server's own words to both. For a failed transfer and a time out
    // each request has its own wording.
    EXPECT_THAT(heard, ElementsAre("不行", "不行", "网络连接失败", "网络错误", "网络超时", "请求超时"));
}

TEST_F(Pipeline, ASuccessWithoutDataSkipsWhatNeedsIt) {
    // Set beforehand so that the last check can tell a cleared key from one that was never set.
    Data().SetKey_LianDui("old");
    Server().Inject({.status = 1000});
    const Action success = Say("success");
    Net().SendVersionCheckRequest(success);
    Net().SendUserInfoRequest(success);
    Net().SendAdRickRequest(success);
    Net().SendTaskQiangTanGuangGaoAdRewardRequest(success);
    Net().SendUserIdCardAuthenticationRequest(success);
    Net().SendTask_YoungAgeLimit_GetRequest(success);
    Net().SendTaskContinueRightCheckRequest(success, {}, "k");
    // This one is sent too, but without data it neither places the order nor reports a failure.
    // That is why eight paths are expected below and just seven successes.
    Net().SendWithdrawOrderPreCheckRequest(1, Say("ordered"), Say("failure"));
    Wait(6);
    EXPECT_EQ(heard, Lines(7, "success"));
    EXPECT_EQ(TakePaths().size(), 8);
    EXPECT_THAT(Host().Take(), IsEmpty());
    EXPECT_EQ(Data().GetKey_LianDui(), "");
}

TEST_F(Pipeline, APlayStartWithoutATaskTakesItsSuccessBack) {
    Listen<HTTPMsgReceive_GameStartLevelFourInOneEventArgs>();
    Listen<HTTPMsgReceive_GameStartLuckPacketEventArgs>();
    Listen<HTTPMsgReceive_GameStartRandomPacketEventArgs>();
    for (const auto start :
         {&HTTPNetMgr::SendGameStartLevelFourInOneRequest, &HTTPNetMgr::SendGameStartLuckPacketRequest,
          &HTTPNetMgr::SendGameStartRandomPacketRequest}) {
        // A reply without data and one whose data names no task must be treated alike.
        for (const char* data : {"null", "{}"}) {
            Answer("", data);
            (Net().*start)(Say("success"), Say("failure"));
            Wait(1);
            // The reply counts as a success at first, with its action and event 100. Event 301
            // follows once the missing task is noticed.
            EXPECT_THAT(TakeHeard(), ElementsAre("success", "event 100", "event 301"));
        }
    }
    // The level reply stays in the store even so; the two packet replies are removed.
    EXPECT_TRUE(Data().MsgReceive_GameStartLevelFourInOne);
    EXPECT_FALSE(Data().MsgReceive_GameStartLuckPacket);
    EXPECT_FALSE(Data().MsgReceive_GameStartRandomPacket);
}

TEST_F(Pipeline, AFailureDropsOfferedTasksButKeepsTheLevelTask) {
    // Sends six requests, takes in their replies with one step, and returns the task ids. The two
    // ids that outlast a failure come first in the list.
    const auto askForTasks = [this] {
        Net().SendGameStartLevelFourInOneRequest();
        Net().SendGameStartLuckPacketRequest();
        Net().SendGameStartRandomPacketRequest();
        Net().SendTaskGetLuckyPocket2Request();
        Net().SendGetTaskIdRandomDoubleRequest();
        Net().SendTaskContinueRightCheckRequest({}, {}, "k");
        Step();
        return Lines{Data().GameStartLevelID(),       Data().GetID_LianDui(),
                     Data().LuckPacketTaskId(),       Data().RandomPacketTaskId(),
                     Data().GetID_QiangTanGuangGao(), Data().RandomDoublePacketTaskId()};
    };
    // Some replies carry the id directly in the data and others inside user_task_info. Giving it
    // in both places lets one body serve all six requests.
    Server().Inject(
        {.body = R"({"status": 1000, "data": {"task_id": "7", "user_task_info": {"task_id": "7"}}})"});
    EXPECT_EQ(askForTasks(), Lines(6, "7"));
    Server().Inject({.status = 2000});
    EXPECT_THAT(askForTasks(), ElementsAre("7", "7", "", "", "", ""));
}

TEST_F(Pipeline, ALaterLevelEndPaysNothingAndUnsetStampsGiveNoPlayTime) {
    // With finish_times at 1 the level packet has been paid before, so this is a later level.
    Answer("", R"({"finish_times": 1, "user_task_info": {"task_id": "L2"}})");
    Net().SendGameStartLevelFourInOneRequest();
    Step();
    // Drops the start request, so that OnlyRequest below finds just the one for the level end.
    TakeRequests();

    Net().SendGameEndLevelPassPacketRequest();
    const server::Request end = OnlyRequest();
    // The field still names the task, while the task_id in the body is empty. No start stamps were
    // set, so the play time is 0 and not the time since the epoch.
    EXPECT_EQ(end.Field("task_id"), "L2");
    EXPECT_THAT(end.body, testing::StartsWith(R"({"play_time":"0","task_id":"",)"));
    Net().SendTaskLuckAdRewardRequest();
    EXPECT_EQ(OnlyRequest().Field("play_time"), "0");
}

TEST_F(Pipeline, ADeclinedWalletIsNotBound) {
    Server().Inject({.body = R"({"status": 1000, "desc": "不行", "data": false})"});
    Net().SendWithdrawAccountBindWechatRequest({}, Say("success"));
    Net().SendWithdrawAccountBindAlipayRequest("", "", "", Say("success"));
    Wait(1);
    // The request itself succeeded, so the success action runs although data is false. The refusal
    // shows in the floated text and in the flags, and the count of two paths shows that no lists
    // were read again.
    EXPECT_EQ(heard, Lines(2, "success"));
    EXPECT_EQ(Host().Take(), Lines(2, "float 不行"));
    EXPECT_EQ(TakePaths().size(), 2);
    EXPECT_FALSE(Data().BindSuccess() || Data().BindAlipaySuccess() || Data().IsBindAlipay());
    EXPECT_EQ(Data().BindDesc(), "不行");
}

TEST_F(Pipeline, ABindingRereadsTheListsOfTheChosenWallet) {
    Data().SetIsChoseWX(true);
    // The reply to the binding needs data true, as false means it was declined. The requests that
    // follow from it make do with a bare success.
    Server().Inject({.status = 1000});
    Server().Inject({.path = "bind/wx", .body = R"({"status": 1000, "data": true})"});
    Net().SendWithdrawAccountBindWechatRequest({});
    Wait(1);
    // The two lists name the same wallet in different ways, so each field is checked on its own.
    EXPECT_EQ(Server().Requests("auth/withdraw/products").at(0).Field("product_type"),
              "wxpay_without_idcard");
    EXPECT_EQ(Server().Requests("coupon/withdraw/products").at(0).Field("withdraw_type"), "wxpay");
}

TEST_F(Pipeline, RankEntriesArePublishedAsFarAsTheyGo) {
    const auto published = [this](std::string entries) {
        Answer("", R"({"user_name": "我", "rank_list": [)" + entries + "]}");
        Net().SendGameRankUserEnglishRequest();
        EXPECT_EQ(OnlyRequest().Field("language"), "en");
        Step();
        // Collects whichever nodes exist, so the cases below go from the shortest list to the
        // longest: a node is then expected from the case that first brings it.
        auto& nodes = FrameworkBoot::GetModule<IDataNodeManager>();
        Lines texts;
        for (const std::string name : {"USERNAME", "SCORE", "RANK", "LVSCORE", "LVRANK"})
            if (nodes.GetNode("USERRANKINFO_" + name))
                texts.push_back(nodes.GetData("USERRANKINFO_" + name)->ToString());
        return texts;
    };
    EXPECT_THAT(published(""), ElementsAre("我"));
    EXPECT_THAT(published(R"({"score": 9, "rank": 4})"), ElementsAre("我", "9", "4"));
    // One entry fills SCORE and RANK and leaves the level at 0. The second entry fills LVSCORE and
    // LVRANK, and its score of 25 becomes the current level.
    EXPECT_EQ(Data().CurrentLevel(), 0);
    EXPECT_THAT(published(R"({"score": 10, "rank": 3}, {"score": 25, "rank": 7})"),
                ElementsAre("我", "10", "3", "25", "7"));
    EXPECT_EQ(Data().CurrentLevel(), 25);
}

TEST_F(Pipeline, PlayTimeCountsForEveryPeriod) {
    // One upload covers four periods, joined by semicolons. The score is the 60 passed in, and
    // end_time has the same eight-hour shift as app_ts.
    Net().GameRankUploadPlayTime(60);
    EXPECT_EQ(OnlyRequest().body, R"({"end_time":1772452800,"rank_type":"time","score":60,"start_time":0,)"
                                  R"("time_type":"day;week;month;total"})");
}

} // namespace
} // namespace sorrelwick::test
