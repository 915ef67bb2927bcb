/*
 * Answers questions about the reward features from their stored replies: ids and keys, progress,
 * what is open or taken, and money as text. The helpers at the top find a task or a drawn reward
 * in a reply and judge it, and the getters apply them to the slot of their feature. Nothing here
 * changes a slot, so an answer holds only until the next reply. Getters that hand out records
 * share ownership of the reply, while the raw pointers used between helpers do not and must stay
 * within a call.
 */
#include "kernel/text/Format.h"
#include "net/records/RewardRecords.h"
#include "net/store/Lookup.h"

#include <algorithm>
#include <span>

namespace sorrelwick {

namespace {

// Positions in the `task_list` of `MsgReceive_TaskInspire_Times`, so the order of that list
// matters.
constexpr int RedTrack = 0, GoldTrack = 1;
constexpr int WheelSectors = 6;
constexpr int GoldAward = 2;

template <class Root>
const Ad_task& AdTaskOf(const ReplySlot<Root>& feature) {
    return OrEmpty(OrEmpty(feature).ad_task);
}

template <class Root>
const Task_listItem* TaskAt(const ReplySlot<Root>& feature, int index) {
    return At(OrEmpty(OrEmpty(feature).task_list), index);
}

bool IsTaken(const Task_listItem* task) {
    return task && task->finish_times > 0;
}

// Reaching the limit exactly is enough. A task with 0 of 0 counts as reached too, so a day for
// which `IsNoNeedAds` is true is also unlocked.
bool IsReached(const Task_listItem* task) {
    return task && task->task_degree >= task->task_degree_limit;
}

// Capped at the limit, so 7 of 5 is shown as 5.
int Progress(const Task_listItem* task) {
    return task ? std::min(task->task_degree, task->task_degree_limit) : 0;
}

// The first reward marked `bingo`, or null when none is. The result points into the list behind
// the span and is valid only as long as that list.
const Random_reward_listItem* Drawn(std::span<const Random_reward_listItem> rewards) {
    const auto drawn = std::ranges::find_if(rewards, &Random_reward_listItem::bingo);
    return drawn != rewards.end() ? &*drawn : nullptr;
}

std::string RewardText(const Random_reward_listItem* reward) {
    return reward ? NetData::ExchangeAmount(static_cast<float>(reward->amount), reward->reward_type) : "";
}

// Turns an empty list into null, so that callers need a single test for having nothing to show.
template <class Item>
StoredList<Item> UnlessEmpty(StoredList<Item> list) {
    return list && !list->empty() ? list : nullptr;
}

} // namespace

std::string NetData::TaskDailyLoginID() const {
    return AdTaskOf(MsgReceive_TaskDailyLogin).task_id;
}

std::string NetData::TaskDailyLoginKey() const {
    return AdTaskOf(MsgReceive_TaskDailyLogin).key;
}

StoredList<Task_listItem> NetData::TaskDailyLoginItem() const {
    return Share(MsgReceive_TaskDailyLogin, &TaskDailyLoginData::task_list);
}

// Counts as the first day while there is no record.
int NetData::TodayDate() const {
    const auto* login = MsgReceive_TaskDailyLogin.Data();
    return login ? login->date : 1;
}

bool NetData::IsUnLocked(int index) const {
    return IsReached(TaskAt(MsgReceive_TaskDailyLogin, index));
}

bool NetData::IsNoNeedAds(int index) const {
    const Task_listItem* task = TaskAt(MsgReceive_TaskDailyLogin, index);
    return task && task->task_degree == 0 && task->task_degree_limit == 0;
}

bool NetData::IsOpend(int index) const {
    return IsTaken(TaskAt(MsgReceive_TaskDailyLogin, index));
}

// `all_of` is true for a list without items, so an empty list of days answers true as well.
bool NetData::HasGetAllDailyPocket() const {
    return std::ranges::all_of(OrEmpty(TaskDailyLoginItem()),
                               [](const auto& task) { return IsTaken(&task); });
}

// A taken day shows what was paid, any other day what is on offer. The search covers no more
// entries than the offer has: with 3 on offer and 5 in `last_finish_reward`, only the first 3 are
// looked at. The `min` also keeps `first` within the span when fewer were paid than offered.
std::string NetData::GetDailyLoginMoney(int index) const {
    const Task_listItem& task = OrEmpty(TaskAt(MsgReceive_TaskDailyLogin, index));
    const std::span rewards = IsTaken(&task) ? task.last_finish_reward : task.random_reward_list;
    return RewardText(Drawn(rewards.first(std::min(rewards.size(), task.random_reward_list.size()))));
}

std::string NetData::DayInspirePocketADID() const {
    return AdTaskOf(MsgReceive_TaskInspire_Times).task_id;
}

std::string NetData::DayInspirePocketADKey() const {
    return AdTaskOf(MsgReceive_TaskInspire_Times).key;
}

StoredList<Task_listItem> NetData::DayInspirePocket() const {
    return Share(MsgReceive_TaskInspire_Times, &TaskInspire_TimesData::task_list);
}

int NetData::DayInspireRedDegree() const {
    return Progress(TaskAt(MsgReceive_TaskInspire_Times, RedTrack));
}

int NetData::DayInspireGoldDegree() const {
    return Progress(TaskAt(MsgReceive_TaskInspire_Times, GoldTrack));
}

bool NetData::CanOpenDayInspireRed() const {
    return IsReached(TaskAt(MsgReceive_TaskInspire_Times, RedTrack));
}

bool NetData::CanOpenDayInspireGold() const {
    return IsReached(TaskAt(MsgReceive_TaskInspire_Times, GoldTrack));
}

// Reads the offered rewards even when the task is taken, unlike `GetDailyLoginMoney`.
std::string NetData::GetDayInspireMoney(int index) const {
    return RewardText(Drawn(OrEmpty(TaskAt(MsgReceive_TaskInspire_Times, index)).random_reward_list));
}

std::string NetData::TaskDailyAboardID() const {
    return OrEmpty(MsgReceive_TaskEveryDay1stAboard).task_id;
}

std::string NetData::TaskDailyAboardKey() const {
    return OrEmpty(MsgReceive_TaskEveryDay1stAboard).key;
}

bool NetData::HasGetDailyPocket() const {
    const auto* task = MsgReceive_TaskEveryDay1stAboard.Data();
    return !task || task->finish_times > 0;
}

// `Drawn` yields a bare pointer into the reply; `Share` ties it to the ownership of the whole
// reply, so the pocket outlives a newer one.
Stored<Random_reward_listItem> NetData::DailyAboardPocket() const {
    return MsgReceive_TaskEveryDay1stAboard.Share(
        Drawn(OrEmpty(MsgReceive_TaskEveryDay1stAboard).random_reward_list));
}

// The temporary owner lasts until the end of the statement, so the pointer is good while the text
// is made.
std::string NetData::GetDailyAboardPocketMoney() const {
    return RewardText(DailyAboardPocket().get());
}

std::string NetData::LuckyCritID() const {
    return AdTaskOf(MsgReceive_TaskLucky_crit).task_id;
}

float NetData::CurrentCritDegree() const {
    // Divided, because 60 * 0.01f falls just short of the 0.6f that the second pocket needs.
    return static_cast<float>(OrEmpty(MsgReceive_TaskLucky_crit).degree) / 100;
}

StoredList<Task_listItem> NetData::LuckyCritPocket() const {
    return Share(MsgReceive_TaskLucky_crit, &TaskLucky_critData::task_list);
}

bool NetData::IsLuckyCritPocketOpened(int index) const {
    return IsTaken(TaskAt(MsgReceive_TaskLucky_crit, index));
}

bool NetData::AllCritHasGet() const {
    return LuckyCritPocket1_IsOpened() && LuckyCritPocket2_IsOpened() && LuckyCritPocket3_IsOpened();
}

// The paid reward is shown only if the pocket is taken and has a drawn entry. Otherwise `reward`
// is read as a whole number of gold: an untaken pocket with "300" shows the text for 300 gold. A
// `reward` that is not a number gives an empty text.
std::string NetData::GetLuckCritPockMoney(int index) const {
    const Task_listItem& pocket = OrEmpty(TaskAt(MsgReceive_TaskLucky_crit, index));
    if (const auto* paid = Drawn(pocket.last_finish_reward); paid && IsTaken(&pocket))
        return RewardText(paid);
    const auto gold = ParseNumber<int>(pocket.reward);
    return gold ? ExchangeAmount(static_cast<float>(*gold), "gold") : "";
}

int NetData::Get_LotteryDraw_award_id() const {
    return OrEmpty(MsgReceive_LotteryDraw).award_id;
}

int NetData::Get_LotteryDraw_award_num() const {
    return OrEmpty(MsgReceive_LotteryDraw).award_num;
}

// Without a draw the type is gold, not the value an empty record would give.
int NetData::Get_LotteryDraw_award_type() const {
    const auto* draw = MsgReceive_LotteryDraw.Data();
    return draw ? draw->award_type : GoldAward;
}

bool NetData::Get_LotteryDrawInfo_IsDataNull() const {
    return !MsgReceive_LotteryDrawInfo.Data();
}

int NetData::Get_LotteryDrawInfo_FreeNum() const {
    return OrEmpty(MsgReceive_LotteryDrawInfo).left_free_ad_draw_num;
}

int NetData::Get_LotteryDrawInfo_TotalNum() const {
    return OrEmpty(MsgReceive_LotteryDrawInfo).draw_limit;
}

int NetData::Get_LotteryDrawInfo_LeftNum() const {
    return Remaining(Get_LotteryDrawInfo_TotalNum(), OrEmpty(MsgReceive_LotteryDrawInfo).has_draw_num);
}

// Counts sectors from 1 and stops at the match or at the sixth. An id in third place gives 3. An
// unknown id gives the last sector counted, 6 for a list of eight and 4 for a list of four, and an
// empty list gives 0. Callers can't tell an unknown id from a match on that last sector.
int NetData::Get_LotteryDrawInfo_AwardIndex(int awardId) const {
    int sector = 0;
    for (const AwardsItem& award : OrEmpty(MsgReceive_LotteryDrawInfo).awards)
        if (++sector == WheelSectors || award.award_id == awardId)
            break;
    return sector;
}

int NetData::TodayCanReceiveCoin() const {
    return ShownGold(OrEmpty(MsgReceive_SavingBox).today_can_receive_coin);
}

int NetData::TodayHasgCoin() const {
    return ShownGold(OrEmpty(MsgReceive_SavingBox).today_saving_coin);
}

StoredList<Level_rewardsItem> NetData::GetGrandLevelData() const {
    return UnlessEmpty(Share(TaskGrand_Level_GetData, &sorrelwick::TaskGrand_Level_GetData::level_rewards));
}

StoredList<Task_listItem> NetData::TaskListItem_DailyTask() const {
    return UnlessEmpty(Share(MsgRecieve_UserDailyTask, &Task_Daily_Task_GetData::task_list));
}

// Not passed through `UnlessEmpty`, so a list without items is not turned into null here.
StoredList<Daily_confItem> NetData::GetDailyPickItemList() const {
    return Share(MsgRecieve_DailyPick, &Task_DailyPickData::daily_conf);
}

Stored<Extra_conf> NetData::GetExtraItem() const {
    return Share(MsgRecieve_DailyPick, &Task_DailyPickData::extra_conf);
}

// The local owner keeps the record alive while its `degree` is formatted. Without an extra item
// the text is empty.
std::string NetData::GetExtraCash() const {
    const auto extra = GetExtraItem();
    return extra ? Format("{0:F2}元", extra->degree) : "";
}

int NetData::DailyPick_HaveAdTime() const {
    const Ad_task& task = AdTaskOf(MsgRecieve_DailyPick);
    return Remaining(task.times_limit, task.finish_times);
}

std::string NetData::DailyPick_Ad_Key() const {
    return AdTaskOf(MsgRecieve_DailyPick).key;
}

std::string NetData::DailyPick_Ad_ID() const {
    return AdTaskOf(MsgRecieve_DailyPick).task_id;
}

std::string NetData::DailyPickItemKey() const {
    return OrEmpty(MsgRecieve_DailyPickKeyAndID).key;
}

std::string NetData::DailyPickItemID() const {
    return OrEmpty(MsgRecieve_DailyPickKeyAndID).task_id;
}

} // namespace sorrelwick
