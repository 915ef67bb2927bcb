#include "server/ServerTest.h"

#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <future>

namespace sorrelwick::test {
namespace {

using server::Fault;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;
using Host = ServerTest;
using HostThreads = ServerTest;

TEST_F(Host, AcceptsASignatureMadeByHandAndNoOther) {
    // From md5sum, over the decoded values and with "task_id" before "taskKey".
    const std::string signedPart =
        "/marrowby/api/login/visitor?app_key=12345678&app_sign=4CF71660D6BA7FCB3F94CCCD044D0E85"
        "&device_id=a%20b%26c%3D%E5%A5%BD&taskKey=2&task_id=";
    EXPECT_EQ(Json::parse(Fetch(signedPart + "9", {}, "POST").body)["status"], 2002);
    EXPECT_EQ(server->ReadPlayer().deviceId, "device-1");
    EXPECT_EQ(Json::parse(Fetch(signedPart + "1", {}, "POST").body)["status"], 1000);
    EXPECT_EQ(server->ReadPlayer().deviceId, "a b&c=好");
}

TEST_F(Host, AnswersTheRemoteItemsWithTheOverlaysApplied) {
    WriteFile("data/server.json", R"({"remote": {"HavePhoneLogin": 0}})");
    Restart();
    server->Configure(R"({"remote": {"RandomForbid": 40}})");
    const auto item = [&](const std::string& key,
                          const std::string& sign = "7F0128878A623A0A0EB63F16577B20A1") {
        return Json::parse(
            Fetch("/vantle/api/app/config/v2/12345678/base/prod/?item_key=" + key + "&sign=" + sign).body);
    };
    const std::map<std::string, int> numbers = {{"IsOpenPureGame", 0},
                                                {"IsOpenFullModule", 1},
                                                {"YoungAgeLimit", 1},
                                                {"RandomForbid", 40},
                                                {"HavePhoneLogin", 0},
                                                {"HaveLoginProcedure", 1},
                                                {"IsOpenPromotionAppsWindow", 1},
                                                {"AdReward_Daily_Max_Num", 2000}};
    for (const auto& [key, value] : numbers)
        EXPECT_EQ(item(key), (Json{{"status", 1000}, {"data", {{key, value}}}}));
    EXPECT_EQ(item("ForbidRules")["data"]["ForbidRules"].size(), 16u);
    EXPECT_TRUE(item("APPSTORE_URL_CODE")["data"]["APPSTORE_URL_CODE"]["app_url_code"].is_string());
    EXPECT_EQ(item("Unknown")["status"], 2000);
    EXPECT_EQ(item("IsOpenFullModule", "forged")["status"], 2002);
}

TEST_F(Host, RefusesMalformedAndForgedRequests) {
    const std::string rank = "POST auth/game/rank/v1";
    const struct {
        std::string route;
        Fields fields;
        std::string body;
    } cases[] = {
        {"POST auth/savingbox/receive", {{"app_sign", "0"}}},
        {"POST auth/savingbox/receive", {{"app_key", "87654321"}}},
        {"POST auth/savingbox/receive", {{"open_uid", ""}}},
        {"GET auth/savingbox/receive"},
        {"GET auth/game/website/list", {{"open_uid", "stranger"}}},
        {"GET auth/task/" + std::string(7000, 'x')},
        {"POST auth/task/submit/"},
        {"POST login/visitor", {{"device_id", ""}}},
        {"POST login/visitor", {{"device_id", "\xff"}}},
        {"POST auth/withdraw/account/bind/alipay", {{"ali_account", "\xc3"}}},
        {"POST auth/withdraw/order", {{"product_id", "99999999999"}}},
        {"POST auth/account/bind/id_card", {{"real_name", "张三"}, {"id_no", "QUJD"}}},
        {rank, {}, ""},
        {rank, {}, std::string(30'000, '[') + std::string(30'000, ']')},
        {rank, {}, R"({"rank_type": "level", "score": -1})"},
        {rank, {}, R"({"rank_type": "level", "score": 1.5})"},
        {rank, {}, R"({"rank_type": "level", "score": 18446744073709551615})"},
        {rank, {}, R"({"rank_type": "a_level_reward", "score": 1})"},
        {"POST auth/game/play/start", {}, R"({"task_key": 3})"},
        {"POST auth/game/play/end",
         {},
         R"({"task_key": "a_level_reward", "task_id": "", "touch_screen": "", "touch_gyroscope": ""})"},
    };
    for (const auto& [route, fields, body] : cases) {
        SCOPED_TRACE(body.substr(0, 80));
        EXPECT_NE(Refused(route, fields, body), "");
    }
    EXPECT_EQ(Send(rank, {}, std::string(100'000, ' '))["http"], 413);
    EXPECT_EQ(server->ReadPlayer().deviceId, "device-1");
}

TEST_F(Host, KeepsItsStateOverARestartAndUndoesWhatItCannotSave) {
    Upload("level", 12);
    BindWechat();
    const Json task = Ask("GET auth/task/a_withdraw_ad");
    const Player before = Booked();
    Restart();
    LogIn("device-1");
    EXPECT_TRUE(Booked() == before);

    std::filesystem::create_directory(folder + "/data/state.json.new");
    EXPECT_EQ(Send("POST auth/ad/inspire/verify", AdFields("withdrawad", task))["http"], 500);
    EXPECT_TRUE(Booked() == before);
    std::filesystem::remove(folder + "/data/state.json.new");
    EXPECT_EQ(WatchAd("withdrawad", task)["gold_got"], 2500);
}

TEST_F(Host, NamesTheFileItCannotUseAndLeavesItAlone) {
    const struct {
        std::string file, content, complaint;
    } cases[] = {
        {"state.json", R"({"players": [)", "state.json is damaged"},
        {"server.json", "{", "data/server.json"},
        {"server.json", R"({"savingBox": {"percent": -1}})", "/savingBox/percent must be"},
        {"server.json", R"({"savingBox": {"percent": 4294967297}})", "/savingBox/percent must be"},
        {"server.json", R"({"lottery": {"awards": []}})", "needs an award"},
        {"server.json", R"({"tasks": {"a_new": {"countsAs": "a_gone"}}})", "a_new counts as"},
    };
    for (const auto& [file, content, complaint] : cases) {
        WriteFile("data/" + file, content);
        EXPECT_THAT([&] { Restart(); }, ThrowsMessage<std::runtime_error>(HasSubstr(complaint)));
        EXPECT_EQ(std::filesystem::file_size(folder + "/data/" + file), content.size());
        std::filesystem::remove(folder + "/data/" + file);
    }
}

TEST_F(Host, ServesBundlesWithRangesAndNothingOutsideTheirFolder) {
    WriteFile("assets/Bundles/ui/main.bundle", "0123456789");
    const std::string bundle = "/download/Linux/ui/main.bundle";
    const struct {
        std::string target, range;
        int status;
        std::string body;
    } cases[] = {
        {bundle, "", 200, "0123456789"},
        {bundle, "bytes=4-", 206, "456789"},
        {bundle, "bytes=2-3", 206, "23"},
        {bundle, "bytes=10-", 416},
        {"/download/Linux/gone.bundle", "bytes=4-", 404},
        {"/download/Linux/ui", "", 404},
        {"/download/Linux/%2E%2E/settings.json", "", 404},
        {"/style.css%00.png", "", 404},
    };
    for (const auto& [target, range, status, body] : cases) {
        const server::Response response = Fetch(target, range.empty() ? Fields() : Fields{{"Range", range}});
        EXPECT_EQ(response.status, status) << target << ' ' << range;
        EXPECT_EQ(response.body, body) << target << ' ' << range;
    }
}

TEST_F(Host, FillsInThePagesAndLinksOnlyToWhatExists) {
    for (const std::string name :
         {"yinsi", "yonghu", "jiesuan", "yunzhanghu", "kefu", "zhuxiao", "rank", "ranktime", "record"})
        EXPECT_THAT(Fetch("/quorrelmint/" + name + ".html").body,
                    testing::AllOf(HasSubstr("<style>html"), Not(HasSubstr("{{"))));
    Upload("time", 180);
    BindWechat();
    Ask("POST auth/user/friend_dividend");
    const std::string reader = "?open_uid=" + Booked().openUid;
    EXPECT_THAT(Fetch("/quorrelmint/ranktime.html" + reader).body,
                HasSubstr(R"("own"><td>1</td><td>答题人100001</td><td class="last">3<)"));
    EXPECT_THAT(Fetch("/quorrelmint/record.html" + reader).body, HasSubstr(">0.30<"));
    EXPECT_THAT(Fetch("/quorrelmint/record.html").body, HasSubstr("暂无记录"));

    const Json replies =
        Json::array({LogIn("device-3"), LogIn("device-4"), LogIn("device-5"), Ask("GET version/check"),
                     Ask("GET auth/user/invite/friends"), Ask("GET auth/game/website/list")});
    std::set<std::string> links;
    for (const Json& value : replies.flatten())
        if (value.is_string() && value.get<std::string>().starts_with(server->Address()))
            links.insert(value.get<std::string>().substr(server->Address().size()));
    EXPECT_EQ(links.size(), 11u);
    for (const std::string& link : links) {
        if (link.ends_with(".png")) // The packer's job.
            std::filesystem::copy_file(folder + "/assets/pages" + link.substr(0, link.size() - 3) + "svg",
                                       folder + "/assets/pages" + link);
        EXPECT_EQ(Fetch(link).status, 200) << link;
    }
}

TEST_F(Host, ReplacesTheAnswersThatAFaultAppliesToAndRecordsTheRequests) {
    server->ClearRequests();
    server->Inject({.path = "savingbox/receive", .times = 2, .status = 4000, .desc = "不行"});
    server->Inject({.path = "rank/user", .fields = {{"rank_type", "level"}}, .httpStatus = 503});
    server->Inject({.path = "friend_dividend", .method = "POST", .body = "[]"});
    EXPECT_EQ(Refused("POST auth/savingbox/receive"), "不行");
    EXPECT_EQ(Send("POST auth/savingbox/receive")["status"], 4000);
    Ask("POST auth/savingbox/receive", {{"note", "a b"}}, "body");
    EXPECT_EQ(Send("GET auth/game/rank/user", {{"rank_type", "level"}})["http"], 503);
    Ask("GET auth/game/rank/user", {{"rank_type", "time"}});
    EXPECT_EQ(Send("POST auth/user/friend_dividend"), Json::array());
    Ask("GET auth/user/friend_dividend");
    server->ClearFaults();
    Ask("GET auth/game/rank/user", {{"rank_type", "level"}});

    EXPECT_EQ(server->Requests().size(), 8u);
    const server::Request last = server->Requests("savingbox/receive").at(2);
    EXPECT_EQ(last.method + last.path + last.Field("note") + last.body,
              "POST/marrowby/api/auth/savingbox/receivea bbody");
}

TEST_F(HostThreads, BooksADelayedRequestAtOnceAndServesOthersMeanwhile) {
    server->Inject({.path = "savingbox/receive", .delayMilliseconds = Fault::UntilReleased});
    auto late = std::async(std::launch::async, [&] { return Ask("POST auth/savingbox/receive"); });
    while (server->HeldReplies() == 0)
        std::this_thread::yield();
    EXPECT_EQ(Ask("GET auth/user/info")["coin_brief"]["gold_balance"], 3000);
    EXPECT_EQ(server->HeldReplies(), 1);
    server->ReleaseReplies();
    EXPECT_EQ(server->HeldReplies(), 0) << "A release returns once the reply has been let go.";
    EXPECT_EQ(late.get(), true);
}

TEST_F(HostThreads, PaysOnceWhenOneIdArrivesManyTimesAtOnce) {
    const Fields fields = AdFields("withdrawad", Ask("GET auth/task/a_withdraw_ad"));
    std::vector<std::future<Json>> replies(40);
    for (auto& reply : replies)
        reply = std::async(std::launch::async, [&] { return Send("POST auth/ad/inspire/verify", fields); });
    std::map<int, int> statuses;
    for (auto& reply : replies)
        ++statuses[reply.get().value("status", 0)];
    EXPECT_EQ(statuses, (std::map<int, int>{{1000, 1}, {2000, 39}}));
    EXPECT_EQ(Booked().gold, 2500);
}

TEST_F(Host, TheProgramSaysWhenItIsReadyOrWhyNotAndEndsOnASignal) {
    std::filesystem::copy_file(SERVER_PROGRAM, folder + "/server"); // To sit beside this test's assets.
    const struct {
        std::string arguments, line;
        int exitCode;
    } cases[] = {
        {"--port 0", "ready on http://127.0.0.1:", 0},
        {"--port " + std::to_string(server->Port()), "the port is in use", 1},
        {"--port 70000", "usage:", 2},
    };
    for (const auto& [arguments, line, exitCode] : cases) {
        const std::string command =
            "cd '" + folder + "' && echo $$ && exec ./server --data other " + arguments + " 2>&1";
        std::FILE* output = popen(command.c_str(), "r");
        int process = 0;
        std::array<char, 200> first{};
        ASSERT_EQ(std::fscanf(output, "%d %199[^\n]", &process, first.data()), 2);
        EXPECT_THAT(first.data(), HasSubstr(line));
        if (exitCode == 0)
            kill(process, SIGTERM);
        EXPECT_EQ(pclose(output), W_EXITCODE(exitCode, 0)) << arguments;
    }
}

} // namespace
} // namespace sorrelwick::test
