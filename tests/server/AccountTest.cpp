#include "server/ServerTest.h"

namespace sorrelwick::test {
namespace {

using Account = ServerTest;

// "11010120080616123X" and, born on 31 February, "110101200802311234", enciphered by the openssl program.
constexpr auto IdNumber = "MjBERjRFQzIyMzdDQTA1QjREMUQxODhDNTlDRTBEMjc3N0Y2QUQ1RUU5OEJGRjk3";
constexpr auto ImpossibleIdNumber = "MjBERjRFQzIyMzdDQTA1QjMxM0YzRjA0MDMwRkExRTE4NjY3MDM0NjU1NkY0QTIw";

TEST_F(Account, BelongsToItsDeviceUntilItIsClosed) {
    const Json first = LogIn("device-1");
    EXPECT_NE(LogIn("device-2")["uid"], first["uid"]);
    EXPECT_EQ(LogIn("device-1")["open_uid"], first["open_uid"]);
    ExpectHas(Ask("GET auth/withdraw/account/info"),
              {{"wx_account", ""}, {"phone", ""}, {"uid", first["uid"]}});

    BindWechat();
    Ask("POST auth/user/logoff");
    Refused("GET auth/user/info");
    EXPECT_NE(LogIn("device-1")["uid"], first["uid"]);
    BindWechat();
}

TEST_F(Account, ReportsRisksUpdatesAndBlockedWords) {
    Ask("GET auth/user/risk/check");
    server->ChangePlayer([](Player& player) {
        player.riskStatus = 3000;
        player.adRiskLevel = 100;
    });
    EXPECT_EQ(Send("GET auth/user/risk/check")["status"], 3000);
    EXPECT_EQ(Ask("GET auth/ad/risk")["ad_risk_level"], 100);
    EXPECT_EQ(Ask("POST auth/ad/report")["ad_risk_level"], 100);
    Ask("POST auth/user/black");
    EXPECT_EQ(Send("GET auth/user/risk/check")["status"], 2100);

    for (const auto& [id, count] : {std::pair("a", 1), {"b", 1}, {"a", 2}})
        EXPECT_EQ(Ask("POST auth/ad/request", {{"id", id}}), count);

    EXPECT_EQ(Ask("GET version/check")["update_flag"], false);
    server->Configure(R"({"update": {"versionCode": 6, "forced": true}})");
    ExpectHas(Ask("GET version/check"), {{"update_flag", true}, {"force_flag", 1}});
    Ask("POST word/check", {{"content", "你好"}});
    Refused("POST word/check", {{"content", "卖外挂了"}});
}

TEST_F(Account, KeepsTheBestLevelAndAddsUpRightAnswersAndTime) {
    const struct {
        std::string type;
        std::vector<int> uploads;
        int score;
    } cases[] = {{"level", {4, 9, 6}, 9},
                 {"score", {7, 2}, 7},
                 {"grand_level", {1, 1, 1}, 3},
                 {"time", {1'000'000'000, 1'000'000'000, 1'000'000'000}, 2'147'483'647}};
    for (const auto& [type, uploads, score] : cases) {
        for (const int upload : uploads)
            Upload(type, upload);
        EXPECT_EQ(Ask("GET auth/game/rank/user", {{"rank_type", type}})["rank_list"][0]["score"], score)
            << type;
    }
    LogIn("device-2");
    Upload("level", 10);
    LogIn("device-1");
    ExpectHas(Ask("GET auth/game/rank/user")["rank_list"],
              R"([{"score": 7, "rank": 1}, {"score": 9, "rank": 2}])"_json);
}

TEST_F(Account, SharesAWalletWithNobody) {
    BindWechat("taken");
    BindWechat("taken");
    Ask("POST auth/withdraw/account/bind/alipay", {{"ali_account", "taken"}});
    LogIn("device-2");
    EXPECT_EQ(Refused("POST auth/withdraw/account/bind/wx", {{"access_token", "t"}, {"open_id", "taken"}}),
              "微信账号不可重复");
    EXPECT_EQ(Refused("POST auth/withdraw/account/bind/alipay", {{"ali_account", "taken"}}),
              "支付宝账号不可重复");
}

TEST_F(Account, BindsAPhoneWithTheCodeFromTheInboxOrWithAToken) {
    const std::string bind = "POST auth/withdraw/account/bind/phone";
    const std::string phone = "13812345678";
    Refused("POST auth/withdraw/account/phone/ticket", {{"phone", "1381234567x"}});
    Refused(bind, {{"phone", phone}, {"ticket", ""}});
    Ask("POST auth/withdraw/account/phone/ticket", {{"phone", phone}});
    const Json message = Json::parse(Fetch("/sms/inbox").body).at(0);
    const std::string code = message.at("code");
    EXPECT_EQ(code.size(), 4u);
    EXPECT_THAT(message.at("text").get<std::string>(), testing::HasSubstr(code));
    EXPECT_EQ(Fetch("/sms/inbox").body, "[]");

    Refused(bind, {{"phone", phone}, {"ticket", "0000"}});
    Refused(bind, {{"phone", "13800005678"}, {"ticket", code}});
    server->SetTime(Noon + 301);
    Refused(bind, {{"phone", phone}, {"ticket", code}});
    server->SetTime(Noon + 300);
    Ask(bind, {{"phone", phone}, {"ticket", code}});
    Refused(bind, {{"phone", phone}, {"ticket", code}});
    EXPECT_EQ(Ask("GET auth/withdraw/account/info")["phone"], "138****5678");

    LogIn("device-2");
    Refused(bind + "_sy");
    Ask(bind + "_sy", {{"token", "carrier"}});
    EXPECT_EQ(Booked().bindings.phone, "100****0002");
}

TEST_F(Account, ReadsTheAgeFromAnIdentityCard) {
    EXPECT_EQ(Ask("GET auth/user/id_card/anti_addiction")["result"], 0);
    Refused("POST auth/account/bind/id_card", {{"real_name", "张三"}, {"id_no", ImpossibleIdNumber}});
    EXPECT_EQ(Ask("POST auth/withdraw/account/bind/id_card", {{"real_name", "张三"}, {"id_no", IdNumber}}),
              true);
    EXPECT_EQ(Booked().bindings.idCard, "110***********123X");
    server->SetTime(Noon - Day);
    ExpectHas(Ask("GET auth/user/id_card/authentication"),
              {{"result", 1}, {"name", "张三"}, {"age", 17}, {"current_time", Noon - Day}});
    server->SetTime(Noon + Day);
    EXPECT_EQ(Ask("GET auth/user/id_card/anti_addiction")["age"], 18);
}

TEST_F(Account, EarnsFromTheWithdrawalsOfInvitedFriends) {
    server->Configure(R"({"invitation": {"sampleFriends": []}})");
    const Fields code = {{"invite_code", Ask("GET auth/user/friend_dividend")["invite_code"]}};
    BindWechat();
    Refused("POST auth/user/friend_dividend");
    Refused("POST auth/user/invite", code);
    Refused("POST auth/user/invite", {{"invite_code", "42"}});

    const Json friendLogin = LogIn("device-2");
    Ask("POST auth/user/invite", code);
    Refused("POST auth/user/invite", {{"invite_code", "100000"}});
    ExpectHas(Ask("GET auth/user/info"), {{"bind_invite_code", 1}, {"user_master_info", {{"uid", 100001}}}});
    server->ChangePlayer([](Player& player) { player.payouts.push_back({.amount = 700'000}); });

    LogIn("device-1");
    Refused("POST auth/user/invite", {{"invite_code", friendLogin["invite_info"]["invite_code"]}});
    EXPECT_EQ(Ask("GET auth/user/invite/friends")["friends"][0]["nick"], friendLogin["nick_name"]);
    Ask("POST auth/user/friend_dividend");
    EXPECT_EQ(Refused("POST auth/user/friend_dividend"), "今日已提现");
    ExpectHas(Ask("GET auth/user/friend_dividend"), R"({"friend_num": 1, "withdraw_dividend": {
        "balance": "0.40", "total_money": "0.70", "has_withdraw_amount": "0.30", "friend_withdraw_amount": "7.00",
        "withdraw_level_money": 30, "can_withdraw": true, "today_has_withdraw": true}})"_json);

    EXPECT_EQ(Ask("POST auth/user/invite/contribution/degree/withdraw"), 7000);
    Refused("POST auth/user/invite/contribution/degree/withdraw");
    EXPECT_EQ(Booked().gold, 7000);
    EXPECT_EQ(Ask("GET auth/user/invite/contribution/degrees")["friend_contribution_degree_balance"], 0);
}

} // namespace
} // namespace sorrelwick::test
