/*
 * Derives the state of a task from its configured rule and the player's counters, and books its
 * completion. A Task holds only pointers, so each question is answered from the current counters
 * and the answers change as soon as Complete() has counted. The task's own rule gives goal,
 * progress and reward; the rule it counts as gives the limits and the completion counter, which
 * variants thereby share.
 */
#include "server/api/Task.h"

#include "server/Crypto.h"

#include <fmt/format.h>

namespace sorrelwick::server {
namespace {

constexpr int RawPerShownGold = 10;

const TaskRule& RuleOf(const Config& config, const std::string& key) {
    const auto rule = config.tasks.find(key);
    Require(rule != config.tasks.end(), "没有这个任务");
    return rule->second;
}

Json DrawnRewards(const Reward& reward) {
    // Only one kind is shown, cash before gold before coupons. A reward with none of them becomes
    // a coupon of 0.
    const auto [type, amount] = reward.cash > 0   ? std::pair("cash", reward.cash)
                                : reward.gold > 0 ? std::pair("gold", reward.gold)
                                                  : std::pair("coupon", reward.coupons);
    return Json::array({{{"reward_type", type}, {"amount", amount}, {"bingo", true}, {"cash_id", 0}}});
}

} // namespace

// m_limits is looked up through m_rule, so m_rule must stay declared before it in the class. The
// key a rule counts as must be configured too, or the task is refused.
Task::Task(const Call& call, const std::string& key)
    : m_call(&call), m_player(&call.Sender()), m_rule(&RuleOf(call.config, key)),
      m_limits(&RuleOf(call.config, m_rule->countsAs)) {}

std::vector<Task> Task::Listed(const Call& call, const std::string& list) {
    std::vector<Task> tasks;
    for (const auto& [key, rule] : call.config.tasks)
        if (rule.list == list)
            tasks.emplace_back(call, key);
    // Tasks with equal goals keep their order from the configuration.
    std::ranges::stable_sort(tasks, {}, [](const Task& task) { return task.Rule().goal; });
    return tasks;
}

Reward Task::Offer() const {
    return IsFirstPacket() ? m_call->config.firstPacket : *m_rule;
}

bool Task::IsFirstPacket() const {
    // Variants have other keys and never get the first packet, but finishing one uses it up.
    // Without an overall limit Finished() covers today only, so "first" then means first of the
    // day.
    return m_rule->key == LevelTask && Finished() == 0;
}

int Task::Finished() const {
    return Read(m_limits->key);
}

int Task::Remaining() const {
    // With 5 a day and 2 done today, 3 are left; an overall limit of 10 with 9 finished cuts that
    // to 1. An overall limit of 0 means there is none.
    const int today = m_limits->perDay - m_player->Today(m_limits->key);
    return std::max(m_limits->inAll > 0 ? std::min(today, m_limits->inAll - Finished()) : today, 0);
}

bool Task::IsDailyLimitReached() const {
    return m_player->Today(m_limits->key) >= m_limits->perDay;
}

bool Task::IsTotalLimitReached() const {
    return m_limits->inAll > 0 && Finished() >= m_limits->inAll;
}

int Task::Progress() const {
    const std::int64_t goal = m_rule->goal;
    // A used-up task shows as full, not as starting over.
    if (Remaining() == 0)
        return m_rule->goal;
    // Earlier completions are subtracted: a counter of 7, step 1, goal 3 and 2 finished give 7 - 6
    // = 1. Surplus is kept for later, since the counter itself is never reduced. 64 bits keep the
    // products from overflowing.
    const std::int64_t earned = std::int64_t{Read(m_rule->progress)} * m_rule->step;
    return static_cast<int>(std::clamp<std::int64_t>(earned - goal * Finished(), 0, goal));
}

Json Task::Record() const {
    const Reward offer = Offer();
    const auto last = m_player->lastFinished.find(m_rule->key);
    // The time is stored under the task's own key but the count is shared, so both are needed.
    // With a daily count, yesterday's time alone does not mark the task as taken.
    const bool taken = Finished() > 0 && last != m_player->lastFinished.end();
    return {{"key", m_rule->key},
            {"task_id", OpenId()},
            {"name", m_rule->name},
            {"desc", m_rule->name},
            {"button", Label(offer)},
            {"reward", std::to_string(offer.gold)},
            {"reward_red_packet_coupon", std::to_string(offer.coupons)},
            {"random_reward_list", DrawnRewards(offer)},
            {"finish_times", Finished()},
            {"times_limit", CappedSum(Finished(), Remaining())},
            {"task_degree", Progress()},
            {"task_degree_limit", m_rule->goal},
            {"last_finish_time", taken ? last->second : 0},
            {"last_finish_reward", taken ? DrawnRewards(offer) : Json::array()}};
}

void Task::RequireOpen(const std::string& id) const {
    // Both limits must be checked before the id: at a limit OpenId() is empty, and an empty id
    // would match it.
    Require(!IsTotalLimitReached(), "奖励已经领完了");
    Require(!IsDailyLimitReached(), "今天的次数已用完，明天再来吧");
    Require(id == OpenId(), "任务已失效或奖励已领取");
}

Json Task::Complete(const std::string& id, const Reward& reward) const {
    RequireOpen(id);
    Require(Progress() >= m_rule->goal, "任务还没有完成");
    // Payment comes first because it can refuse. Counting changes the open id and the progress, so
    // the receipt reads what remains only after it.
    if (reward.cash > 0)
        m_call->PayOut(m_rule->name, reward.cash);
    m_player->Earn(reward.gold, reward.coupons);
    // The saving box gets a percentage of the gold on top of the gold itself.
    m_player->savedToday =
        CappedSum(m_player->savedToday, Percent(reward.gold, m_call->config.savingBox.percent));
    m_player->Count(m_limits->key);
    m_player->lastFinished[m_rule->key] = m_call->backend.Now();
    return Receipt(*m_player, reward, Remaining());
}

std::string Task::OpenId() const {
    if (Remaining() == 0)
        return {};
    // Uses the total, not today's count, which would start again each day and repeat old ids.
    // Completing turns "u1/key/4" into "u1/key/5" before hashing.
    return Md5(fmt::format("{}/{}/{}", m_player->openUid, m_rule->key, m_player->Total(m_limits->key)));
}

int Task::Read(const std::string& counter) const {
    // Completions and progress must cover the same span, the whole history or just today, for the
    // subtraction in Progress() to hold.
    return m_limits->inAll > 0 ? m_player->Total(counter) : m_player->Today(counter);
}

std::string Label(const Reward& reward) {
    if (reward.cash > 0)
        return Yuan(reward.cash) + "元";
    // The game takes a label with "元" in it for coupons, and any other for gold.
    return reward.gold > 0 ? fmt::format("{}提现券", reward.gold / RawPerShownGold)
                           : Yuan(reward.coupons) + "元红包券";
}

// The balance is read from the player, so call this after the reward is booked.
Json Receipt(const Player& player, const Reward& reward, int remaining) {
    return {{"gold_got", reward.gold},
            {"reward_red_packet_coupon", reward.coupons},
            {"gold_balance", player.gold},
            {"remaining_times", remaining}};
}

} // namespace sorrelwick::server
