/*
 * Answers the reads behind the task screens, and the submit that pays a task directly. Handlers
 * build Task objects for the sender from a list name, a fixed key or the key in the path, and
 * mostly send their Record(), reshaped where a screen wants it otherwise. Submit alone books a
 * reward, through Task::Complete. The fixed keys must be configured, because an unknown one
 * refuses the whole request.
 */
#include "server/api/Task.h"

namespace sorrelwick::server {
namespace {

Json Records(const std::vector<Task>& tasks) {
    Json records = Json::array();
    for (const Task& task : tasks)
        records.push_back(task.Record());
    return records;
}

Json ListWithAd(const Call& call, const std::string& list, const std::string& adTask) {
    return {{"task_list", Records(Task::Listed(call, list))}, {"ad_task", Task(call, adTask).Record()}};
}

Json ReadTask(const Call& call) {
    const Task task(call, call.taskKey);
    // With a try remaining, the record sent from here has a non-empty open id.
    Require(task.Remaining() > 0, "今天的次数已用完，明天再来吧");
    return task.Record();
}

/// Unlike the other tasks, this one is also read for its mark once it is taken.
Json FirstOfTheDay(const Call& call) {
    return Task(call, "a_daily_reward").Record();
}

Json Submit(const Call& call) {
    const Task task(call, call.taskKey);
    // Compares the task's own key, so a streak variant is not a level packet even though it counts
    // as one.
    const bool isLevelPacket = task.Rule().key == LevelTask;
    // Apart from the level packet, tasks without a list are left to the play and ad routes.
    Require(isLevelPacket || !task.Rule().list.empty(), "这个奖励不能直接领取");
    // A level packet taken without its ad holds only the coupons.
    return task.Complete(call.request.Field("task_id"),
                         isLevelPacket ? Reward{.coupons = task.Offer().coupons} : task.Offer());
}

Json DailyLogin(const Call& call) {
    Json login = ListWithAd(call, "login", "a_daily_login_ad");
    // This "date" is the number of login days so far, not a calendar date.
    login["date"] = call.Sender().Total(counter::LoginDays);
    login["current_time"] = call.backend.Now();
    return login;
}

Json InspireTimes(const Call& call) {
    return ListWithAd(call, "inspire", "a_inspire_times_ad");
}

Json LuckyCrit(const Call& call) {
    Json crit = ListWithAd(call, "crit", "a_lucky_crit_ad");
    const std::vector<Task> pockets = Task::Listed(call, "crit");
    // Listed() sorts by goal, so the last pocket has the largest. Progress stops at a task's own
    // goal, and the nearer pockets would cap the figure too early.
    crit["degree"] = pockets.empty() ? 0 : pockets.back().Progress();
    return crit;
}

Json DailyTasks(const Call& call) {
    Json records = Records(Task::Listed(call, "daily"));
    // Record() puts the name in "desc" and the reward label in "button", so the swap gives this
    // list both without building its own record.
    for (Json& record : records) // This list shows the reward from "desc" and the goal from "button".
        record["desc"].swap(record["button"]);
    return {{"task_list", std::move(records)}};
}

Json Grades(const Call& call) {
    std::vector<Task> steps = Task::Listed(call, "grade");
    // Goals 10, 20, 30 become 30, 10, 20. The check matters because an empty list has no last
    // element to rotate to.
    if (!steps.empty()) // The top step leads the list.
        std::ranges::rotate(steps, steps.end() - 1);
    Json rewards = Json::array();
    for (const Task& step : steps)
        rewards.push_back({{"level", step.Rule().goal}, {"level_task", step.Record()}});
    // The level is the total of right answers, in the same unit as the goals of the steps.
    return {{"level", call.Sender().Total(counter::RightAnswers)}, {"level_rewards", std::move(rewards)}};
}

Json DailyPick(const Call& call) {
    Json items = Json::array();
    // Progress is sent as a percentage: 3 of a goal of 4 is 75. A used-up item shows 0, although
    // Progress() reports it as full, and a goal of 0 is divided as 1.
    for (const Task& item : Task::Listed(call, "pick"))
        items.push_back(
            {{"task_key", item.Rule().key},
             {"title_desc", item.Rule().name},
             {"amount_desc", Label(item.Offer())},
             {"show_strategy", "percent"},
             {"degree", item.Remaining() == 0 ? 0 : 100.0 * item.Progress() / std::max(item.Rule().goal, 1)},
             {"degree_limit", 100}});
    const Task ad(call, "a_daily_pick_ad");
    // The conversion to double comes first so that fractions of a yuan survive. If each ad adds a
    // tenth of RawPerYuan, 3 finished ads give 0.3.
    const double extraYuan = static_cast<double>(call.config.pickExtraPerAd) * ad.Finished() / RawPerYuan;
    return {{"daily_conf", std::move(items)},
            {"extra_conf", {{"show_strategy", "number"}, {"degree", extraYuan}}},
            {"ad_task", ad.Record()}};
}

// Order does not matter, as the longest fitting path wins. A fixed path such as
// "auth/task/a_daily_reward" therefore never reaches ReadTask, while an unlisted one arrives there
// as a task key.
constexpr Route Routes[] = {
    {"GET", "auth/task/", ReadTask},
    {"POST", "auth/task/submit/", Submit},
    {"GET", "auth/task/a_daily_reward", FirstOfTheDay},
    {"GET", "auth/task/daily/login", DailyLogin},
    {"GET", "auth/task/inspire_times", InspireTimes},
    {"GET", "auth/task/lucky_crit", LuckyCrit},
    {"GET", "auth/task/daily_task", DailyTasks},
    {"GET", "auth/task/grand_level", Grades},
    {"GET", "auth/task/daily_pick", DailyPick},
};

} // namespace

std::span<const Route> TaskRoutes() {
    return Routes;
}

} // namespace sorrelwick::server
