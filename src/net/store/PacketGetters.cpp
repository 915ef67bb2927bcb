/*
 * Answers what a packet task offers and what it paid, for the level, luck, random, doubled and
 * withdrawal-ad packets. Offers come from the start and task-key replies, payments from the
 * replies to a finished ad; the getters read both from their slots and change neither. Where a
 * reply or a link in it is missing, `OrEmpty` stands in with zeros and empty texts.
 */
#include "net/records/TaskRecords.h"
#include "net/store/Lookup.h"

namespace sorrelwick {

namespace {

// The reply's record and the task in it can each be missing, and either gives the empty task. The
// reference may point into the stored reply, so copy what must outlast it.
const User_task_info& TaskOf(const ReplySlot<GamePlayStartRoot>& start) {
    return OrEmpty(OrEmpty(start).user_task_info);
}

int GoldPaid(const ReplySlot<AdInspireCallbackRoot>& verification) {
    return ShownGold(OrEmpty(verification).gold_got);
}

// Keeps a missing verification, an empty text, apart from one that paid no coupons; `GoldPaid`
// gives 0 for both.
std::string CouponsPaid(const ReplySlot<AdInspireCallbackRoot>& verification) {
    const auto* paid = verification.Data();
    return paid ? NetData::ChangeCouponToRMB(paid->reward_red_packet_coupon) : "";
}

} // namespace

int NetData::TotalLevelPocketGetNum() const {
    // This count sits on the level record and is not the user task's `finish_times`, which
    // `HaveLevelPocketNum` subtracts.
    return OrEmpty(MsgReceive_GameStartLevelFourInOne).finish_times;
}

int NetData::HaveLevelPocketNum() const {
    const User_task_info& task = TaskOf(MsgReceive_GameStartLevelFourInOne);
    // A limit of 5 with 2 finished gives 3. The result is not held at 0: 7 finished gives -2.
    return Remaining(task.times_limit, task.finish_times);
}

bool NetData::HasNextPocket() const {
    const GamePlayTaskData& level = OrEmpty(MsgReceive_GameStartLevelFourInOne);
    // The task must be tested too, because an empty record has both limits false.
    return level.user_task_info && !level.daily_limit && !level.total_limit;
}

Stored<User_task_info> NetData::GameLevelReward4in1() const {
    return Share(MsgReceive_GameStartLevelFourInOne, &GamePlayTaskData::user_task_info);
}

std::string NetData::GameStartLevelKey() const {
    return TaskOf(MsgReceive_GameStartLevelFourInOne).key;
}

std::string NetData::GameStartLevelID() const {
    return TaskOf(MsgReceive_GameStartLevelFourInOne).task_id;
}

std::string NetData::LevelPassPacketTaskReward() const {
    return TaskOf(MsgReceive_GameStartLevelFourInOne).reward;
}

int NetData::GetLevelRewardGold() const {
    const User_task_info& task = TaskOf(MsgReceive_GameStartLevelFourInOne);
    // Before any packet is finished the gold text counts; after that the coupon text goes through
    // the same scaling.
    return ShownGold(TotalLevelPocketGetNum() > 0 ? task.reward_red_packet_coupon : task.reward);
}

int NetData::GetLevelGoldReward() const {
    return TotalLevelPocketGetNum() > 0 ? GoldPaid(MsgReceive_TaskLevelPassAdReward) : GetLevelRewardGold();
}

std::string NetData::GetLevelCouponReward() const {
    if (TotalLevelPocketGetNum() > 0)
        return CouponsPaid(MsgReceive_TaskLevelPassAdReward);
    return ChangeCouponToRMB(TaskOf(MsgReceive_GameStartLevelFourInOne).reward_red_packet_coupon);
}

std::string NetData::LuckPacketTaskId() const {
    return TaskOf(MsgReceive_GameStartLuckPacket).task_id;
}

int NetData::LuckTaskReward() const {
    return ShownGold(TaskOf(MsgReceive_GameStartLuckPacket).reward);
}

int NetData::GetLuckPocketReward() const {
    return GoldPaid(MsgReceive_TaskLuckAdReward);
}

std::string NetData::GetLuckPocketCoupon() const {
    return CouponsPaid(MsgReceive_TaskLuckAdReward);
}

std::string NetData::GetKey_QiangTanGuangGao() const {
    return OrEmpty(MsgReceive_QiangTanGuangGao).key;
}

std::string NetData::GetID_QiangTanGuangGao() const {
    return OrEmpty(MsgReceive_QiangTanGuangGao).task_id;
}

std::string NetData::RandomPacketTaskId() const {
    return TaskOf(MsgReceive_GameStartRandomPacket).task_id;
}

std::string NetData::RandomPacketTaskReward() const {
    // Raw digits, not scaled as in `LuckTaskReward`.
    return TaskOf(MsgReceive_GameStartRandomPacket).reward;
}

std::string NetData::RandomDoublePacketTaskId() const {
    // This reply's record is itself the task, so there is no `user_task_info` to go through.
    return OrEmpty(MsgReceive_GetTaskIdRandomDouble).task_id;
}

std::string NetData::RandomDoublePacketTaskReward() const {
    return OrEmpty(MsgReceive_GetTaskIdRandomDouble).reward;
}

std::string NetData::RandomDoubleCouponTaskReward() const {
    return OrEmpty(MsgReceive_GetTaskIdRandomDouble).reward_red_packet_coupon;
}

std::string NetData::GetWithDrawAdTaskKey() const {
    return OrEmpty(MsgReceive_MsgRecieve_WithDrawAD).key;
}

std::string NetData::GetWithDrawAdTaskID() const {
    return OrEmpty(MsgReceive_MsgRecieve_WithDrawAD).task_id;
}

int NetData::GetWithDrawAdReward() const {
    return GoldPaid(MsgReceive_MsgRecieve_WithDrawAD_AdReward);
}

std::string NetData::GetWithDrawAdRewardCoupon() const {
    return CouponsPaid(MsgReceive_MsgRecieve_WithDrawAD_AdReward);
}

} // namespace sorrelwick
