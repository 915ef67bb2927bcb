/*
 * Answers the calls about an account itself: login, profile, risk, rankings, advertising and
 * closing. The table at the end pairs a method and a path with a handler, which reads its input
 * from the Call and returns the JSON data of the answer. Login finds its account by device id,
 * while the handlers for a known user start from the call's sender. Changes are made directly on
 * the players in the backend's world, so later calls see them.
 */
#include "server/api/Call.h"

#include <fmt/format.h>

namespace sorrelwick::server {
namespace {

constexpr int ActivityGoal = 20;
constexpr int MaxScore = 1'000'000'000;

// The uid serves as the invite code, here and in the `invite_code` fields of LogIn and UserInfo.
std::string InviteLink(const Call& call, const Player& player) {
    return fmt::format("{}/invite.html?code={}", call.backend.address, player.uid);
}

Json CheckVersion(const Call& call) {
    const Update& update = call.config.update;
    // An equal version needs no update: with a versionCode of 12, a client on 11 gets true and one
    // on 12 gets false. The force flag is sent as configured in both cases.
    return {{"update_flag", call.Number("ver_code") < update.versionCode},
            {"force_flag", update.forced ? 1 : 0},
            {"title", update.title},
            {"ver_desc", update.text},
            {"ver_link", call.backend.address + "/download.html"},
            {"button_desc", "立即更新"},
            {"up_type", call.request.Field("up")}};
}

Json CheckWords(const Call& call) {
    const std::string content = call.request.Field("content");
    // Matches parts of words too, and case matters. The list must not hold an empty word, since
    // that is found in every text and would refuse them all.
    for (const std::string& word : call.config.blockedWords)
        Require(content.find(word) == std::string::npos, "内容含有不允许使用的词语");
    return true;
}

Json LogIn(const Call& call) {
    // A reference into the world's list of players, so it must not be kept beyond a change to that
    // list.
    const Player& player = call.backend.AccountOf(call.Text("device_id"));
    return {{"uid", player.uid},
            {"open_uid", player.openUid},
            {"nick_name", player.nick},
            {"avatar", call.backend.AvatarOf(player.uid)},
            {"phone_no", player.bindings.phone},
            {"ip_user_count", call.backend.world.players.size()},
            {"invite_info",
             {{"invite_code", std::to_string(player.uid)}, {"invite_link", InviteLink(call, player)}}}};
}

Json CoinBrief(const Player& player) {
    const int earned = player.Total(counter::GoldEarned);
    const int earnedToday = player.Today(counter::GoldEarned);
    // Spending is not booked but derived: 500 earned with 120 left makes 380 spent. The balance
    // can exceed the earnings when gold was set directly, and the lower bound then shows 0 instead
    // of a negative amount.
    const int spent = std::max(earned - player.gold, 0);
    return {{"gold_balance", player.gold},
            {"money_balance", Yuan(player.gold)},
            {"gold_spend", spent},
            {"money_spend", Yuan(spent)},
            {"today_gold_income", earnedToday},
            {"today_money_income", Yuan(earnedToday)},
            {"total_gold_income", earned},
            {"total_money_income", Yuan(earned)}};
}

Json InviterInfo(const Call& call, int uid) {
    // Uid 0 stands for "no inviter" and becomes a JSON null.
    if (uid == 0)
        return nullptr;
    const Player* inviter = call.backend.world.Find(&Player::uid, uid);
    // An inviter without an account in this world is shown under the configured sample nick.
    return {{"uid", uid},
            {"nick_name", inviter ? inviter->nick : call.config.invitation.sampleInviter.nick},
            {"avatar", call.backend.AvatarOf(uid)}};
}

Json UserInfo(const Call& call) {
    const Player& player = call.Sender();
    // The activity starts at 1 and grows by one per ad seen today, so 19 ads reach the goal of 20
    // and further ones change nothing. The piggy bank shows only what is receivable already;
    // today's savings join it when BeginDay starts the next day.
    return {{"uid", player.uid},
            {"nick_name", player.nick},
            {"avatar", call.backend.AvatarOf(player.uid)},
            {"create_time", player.created},
            {"in_black", player.blacklisted},
            {"invite_code", std::to_string(player.uid)},
            {"invite_link", InviteLink(call, player)},
            {"bind_invite_code", player.inviter != 0 ? 1 : 0},
            {"user_master_info", InviterInfo(call, player.inviter)},
            {"ad_info", {{"daily_inspire_num", player.Today(counter::Ads)}}},
            {"check_in", // Logging in is the check-in and the day's first activity.
             {{"active_degree", std::min(1 + player.Today(counter::Ads), ActivityGoal)},
              {"active_degree_limit", ActivityGoal},
              {"continue_days", player.daysInARow},
              {"today_has_check_in", true}}},
            {"coin_brief", CoinBrief(player)},
            {"red_packet_coupon_info",
             {{"red_packet_coupon_balance", player.coupons}, {"money_balance", Yuan(player.coupons)}}},
            {"new_welfare", {{"piggy_bank", {{"reward", player.receivable}}}}}};
}

Json CheckRisk(const Call& call) {
    const Player& player = call.Sender();
    // Tested first, so a blacklisted player is reported as blocked whatever the risk status says.
    // Other failing statuses are passed on to the client as the status of the refusal.
    Require(!player.blacklisted && player.riskStatus != status::Blocked, "该账号已被封禁", status::Blocked);
    Require(player.riskStatus == status::Success, "账号状态异常，暂时无法登录", player.riskStatus);
    return true;
}

Json Blacklist(const Call& call) {
    call.Sender().blacklisted = true;
    return true;
}

/// Forgets all but the fact that the account was closed; the device's next login opens a new one.
Json LogOff(const Call& call) {
    Player& player = call.Sender();
    // The new value is built completely before it is assigned, so reading the old fields here is
    // fine. All fields not named fall back to their defaults, which also frees the wallets for
    // another account to bind.
    player = {.deviceId = player.deviceId, .uid = player.uid, .openUid = player.openUid, .loggedOff = true};
    return true;
}

/// Right answers and play time arrive in instalments and add up; the other rankings keep their best.
Json UploadRank(const Call& call) {
    const Json body = call.Body();
    const std::string type = body.at("rank_type");
    const bool addsUp = type == counter::RightAnswers || type == counter::PlaySeconds;
    Require(addsUp || type == counter::Level || type == "score" || type == "right_level", "没有这个排行榜");
    const Json& score = body.at("score");
    // Negative numbers and fractions are not unsigned and are refused. The limit is checked in 64
    // bits before the score is narrowed to an int, which it then fits.
    Require(score.is_number_unsigned() && score.get<std::uint64_t>() <= MaxScore, "成绩无效",
            status::Malformed);

    Player& player = call.Sender();
    // Has to be read before Count changes the total, or no upload would be a new record.
    const int last = player.Total(type);
    // Count can only add, so a best score is raised by the difference: with a best of 70, a 100
    // adds 30 and a 50 adds 0. Today's tally thus holds the day's improvement for these rankings,
    // not the day's best.
    player.Count(type, addsUp ? score.get<int>() : std::max(score.get<int>() - last, 0));
    const int current = player.Total(type);
    const int rank = call.backend.world.RankOf(type, current);
    // Signed, to match the rank in the subtraction below. Third among 10 players gives 100 * 7 /
    // 10, so 70%, and a lone player beats 0%. Closed accounts are still in the list and count as
    // beaten or tied.
    const auto players = std::ssize(call.backend.world.players);
    return {{"current_score", current},
            {"last_score", last},
            {"new_record", current > last},
            {"rank", rank},
            {"beat_rate", fmt::format("{}%", 100 * (players - rank) / players)},
            {"current_time", call.backend.Now()}};
}

Json ReadRanks(const Call& call) {
    const Player& player = call.Sender();
    const auto entry = [&](const std::string& type) -> Json {
        const int score = player.Total(type);
        return {{"rank_type", type}, {"score", score}, {"rank", call.backend.world.RankOf(type, score)}};
    };
    // Without a type, the answer covers two rankings, "score" and the level.
    const std::string type = call.request.Field("rank_type");
    return {{"user_name", player.nick},
            {"rank_list", type.empty() ? Json::array({entry("score"), entry(counter::Level)})
                                       : Json::array({entry(type)})}};
}

Json AdRisk(const Call& call) {
    const Player& player = call.Sender();
    return {{"ad_risk_level", player.adRiskLevel},
            {"ad_play_num", player.Today(counter::Ads)},
            {"ad_click_num", 0},
            {"desc", player.adRiskLevel == 0 ? "正常" : "广告行为异常"}};
}

Json CountAdRequest(const Call& call) {
    World& world = call.backend.world;
    // Stores today's number and compares the previous one in a single step, so the first request
    // of another day clears the counts, and later ones on that day keep them.
    if (const int today = call.backend.Today(); std::exchange(world.adRequestDay, today) != today)
        world.adRequests.clear();
    // An id not seen today starts from 0, so its first report answers 1.
    return ++world.adRequests[call.Text("id")];
}

Json PromotedApps(const Call& call) {
    const std::string page = call.backend.address + "/download.html";
    Json apps = Json::array();
    // Both numbers come from the list's size before the entry is added: the first app gets game_id
    // 1 and sort 0, the second 2 and 1.
    for (const PromotedApp& app : call.config.promotedApps)
        apps.push_back({{"game_id", apps.size() + 1},
                        {"sort", apps.size()},
                        {"show_flag", 1},
                        {"game_name", app.name},
                        {"each_push_desc", app.text},
                        {"icon", fmt::format("{}/pictures/{}.png", call.backend.address, app.icon)},
                        {"android_address", page},
                        {"download_h5_url", page}});
    return apps;
}

// A new handler is reachable only once it is listed here. AdRisk serves two paths, so reporting an
// ad through it returns the current state and books nothing.
constexpr Route Routes[] = {
    {"GET", "version/check", CheckVersion},
    {"POST", "word/check", CheckWords},
    {"POST", "login/visitor", LogIn},
    {"GET", "auth/user/info", UserInfo},
    {"GET", "auth/user/risk/check", CheckRisk},
    {"POST", "auth/user/black", Blacklist},
    {"POST", "auth/user/logoff", LogOff},
    {"POST", "auth/game/rank/v1", UploadRank},
    {"GET", "auth/game/rank/user", ReadRanks},
    {"GET", "auth/ad/risk", AdRisk},
    {"POST", "auth/ad/report", AdRisk},
    {"POST", "auth/ad/request", CountAdRequest},
    {"GET", "auth/game/website/list", PromotedApps},
};

} // namespace

std::span<const Route> AccountRoutes() {
    return Routes;
}

} // namespace sorrelwick::server
