/*
 * Handles rounds of play, ad verification and the saving box. Starting and ending a round share
 * PlayedTask and answer with the same record, whose finish info stays null unless a packet was
 * paid. EndPlay pays packets that need no ad, and the very first one; the others are paid through
 * VerifyAd, and both go through Task::Complete.
 */
#include "server/Crypto.h"
#include "server/api/Task.h"

namespace sorrelwick::server {
namespace {

Task PlayedTask(const Call& call, const Json& body) {
    // A missing or mistyped key throws a JSON exception, which AnswerApi answers as malformed.
    Task task(call, body.at("task_key"));
    Require(task.Rule().played, "没有这个任务");
    // The game does not tell when a cash prize is left lying; playing on does.
    call.Sender().ConvertCashPrize();
    return task;
}

Json PlayRecord(const Call& call, const Task& task, Json receipt = nullptr) {
    return {{"user_task_info", task.Record()},           {"finish_times", task.Finished()},
            {"daily_limit", task.IsDailyLimitReached()}, {"total_limit", task.IsTotalLimitReached()},
            {"task_finish_info", std::move(receipt)},    {"timestamp", call.backend.Now()}};
}

Json StartPlay(const Call& call) {
    return PlayRecord(call, PlayedTask(call, call.Body()));
}

/// Pays only when the body names the task's id. An id in the query alone is checked and stays open, so that
/// no ad is watched for a packet that is gone.
Json EndPlay(const Call& call) {
    const Json body = call.Body();
    const Task task = PlayedTask(call, body);
    // Both sums must decipher to text with exactly two semicolons, such as "a;b;c". This is
    // checked even when the round pays nothing.
    for (const char* sums : {"touch_screen", "touch_gyroscope"}) {
        const auto text = Decipher(body.at(sums).get<std::string>(), call.backend.keys.touchDesKey);
        Require(text && std::ranges::count(*text, ';') == 2, "答题数据校验失败", status::Malformed);
    }

    if (const std::string id = body.at("task_id"); !id.empty()) {
        task.RequireOpen(id);
        Require(task.Rule().adSpace.empty() || task.IsFirstPacket(), "这个红包要看完视频才能打开");
        // The offer is fixed before Complete() counts the packet, so a first packet is paid as
        // one. The record is built afterwards and already shows the next open id.
        return PlayRecord(call, task, task.Complete(id, task.Offer()));
    }
    if (const std::string id = call.request.Field("task_id"); !id.empty())
        task.RequireOpen(id);
    return PlayRecord(call, task);
}

Json VerifyAd(const Call& call) {
    Require(call.request.Field("finish") == "1", "视频没有看完");
    // Counted first, so that a task whose progress reads this counter includes the ad just seen. A
    // refusal further down undoes it.
    call.Sender().Count(counter::Ads);
    const std::string space = call.Text("ad_space");
    if (space == LotteryAdSpace)
        return GrantDraw(call);
    const Task task(call, call.request.Field("task_key"));
    // The space is known to be non-empty here, so a task without an ad never matches.
    Require(task.Rule().adSpace == space, "广告位与任务不符");
    return task.Complete(call.request.Field("task_id"), task.Offer());
}

Json ReadSavingBox(const Call& call) {
    const Player& player = call.Sender();
    return {{"today_can_receive_coin", player.receivable}, {"today_saving_coin", player.savedToday}};
}

Json EmptySavingBox(const Call& call) {
    Player& player = call.Sender();
    Require(player.receivable > 0, "今天存下的要到明天才能领取");
    // The exchange empties the box as it is paid, so a repeated request is refused.
    player.Earn(std::exchange(player.receivable, 0), 0);
    return true;
}

constexpr Route Routes[] = {
    {"POST", "auth/game/play/start", StartPlay},        {"POST", "auth/game/play/end", EndPlay},
    {"POST", "auth/ad/inspire/verify", VerifyAd},       {"GET", "auth/savingbox", ReadSavingBox},
    {"POST", "auth/savingbox/receive", EmptySavingBox},
};

} // namespace

std::span<const Route> PacketRoutes() {
    return Routes;
}

} // namespace sorrelwick::server
