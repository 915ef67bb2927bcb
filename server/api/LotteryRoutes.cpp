/*
 * Runs the daily wheel. The day's counters bound it twice: by the draws left under the daily cap,
 * and by those already unlocked for free or by an ad, which GrantDraw adds to. Gold is booked at
 * once, but a cash prize waits on the player until TakeCashPrize pays it or it is converted.
 */
#include "server/api/Task.h"

namespace sorrelwick::server {
namespace {

constexpr int CashType = 1;
constexpr int GoldType = 2;

// Ids start at 1 and follow the configured order. An award with cash counts as cash even if it
// also has gold.
Json AwardRecord(const Award& award, std::size_t index) {
    return {{"award_id", index + 1},
            {"award_type", award.cash > 0 ? CashType : GoldType},
            {"award_num", award.cash > 0 ? award.cash : award.gold},
            {"award_name", Label({.gold = award.gold, .cash = award.cash})}};
}

int DrawsLeft(const Call& call) {
    return std::max(call.config.lottery.drawsPerDay - call.Sender().Today(counter::Draws), 0);
}

/// The draws that need no further ad: the day's free ones, and any whose ad was verified.
int DrawsInHand(const Call& call) {
    const Player& player = call.Sender();
    // With 2 free draws and 1 verified ad, 3 are granted; after 2 draws 1 is in hand, provided the
    // daily cap still leaves one.
    const int granted = CappedSum(call.config.lottery.freeDraws, player.Today(counter::DrawAds));
    return std::clamp(granted - player.Today(counter::Draws), 0, DrawsLeft(call));
}

Json Info(const Call& call) {
    Json awards = Json::array();
    for (const Award& award : call.config.lottery.awards)
        awards.push_back(AwardRecord(award, awards.size()));
    return {{"awards", std::move(awards)},
            {"extra_awards", Json::array()},
            {"draw_limit", call.config.lottery.drawsPerDay},
            {"has_draw_num", call.Sender().Today(counter::Draws)},
            {"left_free_ad_draw_num", DrawsInHand(call)},
            {"period_desc", "每天零点重置"}};
}

Json Draw(const Call& call) {
    Require(DrawsLeft(call) > 0, "今天的抽奖次数已用完");
    Require(DrawsInHand(call) > 0, "看完视频才能抽奖");
    const std::vector<Award>& awards = call.config.lottery.awards;
    std::vector<double> weights;
    for (const Award& award : awards)
        weights.push_back(award.weight);
    // The chance is the weight over the sum of weights: weights 1 and 3 give index 1 three times
    // in four. Weights keep the order of the awards, so the index fits both.
    const int index = std::discrete_distribution(weights.begin(), weights.end())(call.backend.random);
    const Award& award = awards[index];

    Player& player = call.Sender();
    player.Count(counter::Draws);
    // The game asks for a cash prize a second after the wheel has stopped, by when it may be turning again.
    // So only another cash prize displaces it.
    if (award.cash > 0) {
        // Must precede the assignment, which would otherwise overwrite a prize still waiting.
        player.ConvertCashPrize();
        player.cashPrize = {.awardId = index + 1, .amount = award.cash};
    } else {
        player.Earn(award.gold, 0);
    }
    return AwardRecord(award, index);
}

Json TakeCashPrize(const Call& call) {
    Player& player = call.Sender();
    Require(player.cashPrize.amount > 0 && player.cashPrize.awardId == call.Number("award_id"),
            "没有待领取的现金奖励");
    try {
        // Without a bound wallet this refuses. The prize is then converted, and the flag makes
        // Settle keep that change although the request fails. The rethrow passes on the same
        // object, flag included.
        call.PayOut("转盘抽奖", player.cashPrize.amount);
    } catch (Refusal& refusal) {
        player.ConvertCashPrize();
        refusal.keepsChanges = true;
        throw;
    }
    // Cleared once paid, so asking again finds no prize.
    player.cashPrize = {};
    return true;
}

constexpr Route Routes[] = {
    {"GET", "auth/lottery/draw/info", Info},
    {"POST", "auth/lottery/draw", Draw},
    {"POST", "auth/lottery/draw/award/money", TakeCashPrize},
};

} // namespace

std::span<const Route> LotteryRoutes() {
    return Routes;
}

Json GrantDraw(const Call& call) {
    Require(DrawsLeft(call) > 0, "今天的抽奖次数已用完");
    call.Sender().Count(counter::DrawAds);
    // The empty reward reports nothing gained; the remaining number is what the daily cap allows,
    // not the draws in hand.
    return Receipt(call.Sender(), {}, DrawsLeft(call));
}

} // namespace sorrelwick::server
