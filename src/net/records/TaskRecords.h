#pragma once

#include "net/records/Reply.h"

#include <boost/describe/class.hpp>

#include <cstdint>

namespace sorrelwick {

struct Random_reward_listItem {
    int amount = 0;     ///< Raw units of its type.
    bool bingo = false; ///< This is the one that was drawn or paid.
    int cash_id = 0;
    std::string reward_type; ///< "cash", "coupon" or "gold".
};
BOOST_DESCRIBE_STRUCT(Random_reward_listItem, (), (amount, bingo, cash_id, reward_type))

/// A task that the server books a reward against. The records below add to it, each to the one before.
struct TaskTaskKeyData {
    std::string button;
    std::string desc;
    int finish_times = 0;
    std::string icon;
    std::string key;
    std::string name;
    std::string next_action_url;
    std::string next_title;
    std::string receive_status;
    std::string reward;                   ///< Raw gold, as digits.
    std::string reward_red_packet_coupon; ///< Raw coupons, as digits.
    std::string target_url;
    std::string task_id;
    std::string task_status;
    int times_limit = 0;
};
BOOST_DESCRIBE_STRUCT(TaskTaskKeyData, (),
                      (button, desc, finish_times, icon, key, name, next_action_url, next_title,
                       receive_status, reward, reward_red_packet_coupon, target_url, task_id, task_status,
                       times_limit))

struct User_task_info : TaskTaskKeyData {
    std::vector<Random_reward_listItem> random_reward_list;
};
BOOST_DESCRIBE_STRUCT(User_task_info, (TaskTaskKeyData), (random_reward_list))

struct TaskEveryDay1stAboardData : User_task_info {
    int cash_withdraw_id = 0;
    int task_degree = 0; ///< The task can be claimed once this reaches its limit.
    int task_degree_limit = 0;
};
BOOST_DESCRIBE_STRUCT(TaskEveryDay1stAboardData, (User_task_info),
                      (cash_withdraw_id, task_degree, task_degree_limit))

struct Task_listItem : TaskEveryDay1stAboardData {
    std::vector<Last_finish_rewardItem> last_finish_reward;
};
BOOST_DESCRIBE_STRUCT(Task_listItem, (TaskEveryDay1stAboardData), (last_finish_reward))

struct Level_task : Task_listItem {
    std::int64_t last_finish_time = 0; ///< 0 until the reward is taken.
};
BOOST_DESCRIBE_STRUCT(Level_task, (Task_listItem), (last_finish_time))

/// What finishing a task paid, in raw units.
struct AdInspireCallbackData {
    int gold_balance = 0;
    int gold_got = 0;
    std::string next_action_url;
    std::string next_title;
    int remaining_times = 0;
    int reward_red_packet_coupon = 0;
    int time_interval = 0;
};
BOOST_DESCRIBE_STRUCT(AdInspireCallbackData, (),
                      (gold_balance, gold_got, next_action_url, next_title, remaining_times,
                       reward_red_packet_coupon, time_interval))

struct TaskSubmitData : AdInspireCallbackData {
    bool need_bind_ali_pay = false;
    int task_degree = 0;
    int task_degree_limit = 0;
};
BOOST_DESCRIBE_STRUCT(TaskSubmitData, (AdInspireCallbackData),
                      (need_bind_ali_pay, task_degree, task_degree_limit))

/// The task behind a red packet of play. While either limit is set, no further packet is offered.
struct GamePlayTaskData {
    bool daily_limit = false;
    int finish_times = 0;
    std::optional<Task_finish_info> task_finish_info;
    std::int64_t timestamp = 0;
    bool total_limit = false;
    std::optional<User_task_info> user_task_info;
};
BOOST_DESCRIBE_STRUCT(GamePlayTaskData, (),
                      (daily_limit, finish_times, task_finish_info, timestamp, total_limit, user_task_info))

} // namespace sorrelwick
