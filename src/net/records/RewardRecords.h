/*
 * Carries the data of the reward replies: daily login, ad tracks, lucky pockets, wheel, saving
 * box, level steps, daily pick and daily tasks. The tasks inside them reuse the chain of records
 * from TaskRecords.h, which must be complete here because they are held by value in optionals and
 * vectors. Test an optional part, or go through `OrEmpty`, before reading further.
 */
#pragma once

#include "net/records/TaskRecords.h"

#include <boost/describe/class.hpp>

#include <cstdint>

namespace sorrelwick {

struct TaskDailyLoginData {
    // Of the same type as the items of `task_list`, since Ad_task is another name for
    // Task_listItem, but kept apart from them: a walk over the list misses it.
    std::optional<Ad_task> ad_task;
    std::int64_t current_time = 0;
    int date = 0;
    bool expire = false;
    std::optional<std::vector<Task_listItem>> task_list;
    int time_gap = 0;
    std::int64_t today_end_time = 0;
};
BOOST_DESCRIBE_STRUCT(TaskDailyLoginData, (),
                      (ad_task, current_time, date, expire, task_list, time_gap, today_end_time))

struct TaskInspire_TimesData {
    // The order carries meaning, so do not sort the list.
    std::optional<std::vector<Task_listItem>> task_list; ///< The red-packet track, then the gold track.
    std::optional<Ad_task> ad_task;
};
BOOST_DESCRIBE_STRUCT(TaskInspire_TimesData, (), (task_list, ad_task))

struct TaskLucky_critData {
    std::optional<Ad_task> ad_task;
    int degree = 0;                                      ///< Percent.
    std::optional<std::vector<Task_listItem>> task_list; ///< The three pockets.
};
BOOST_DESCRIBE_STRUCT(TaskLucky_critData, (), (ad_task, degree, task_list))

struct LotteryDrawData {
    int award_id = 0;
    int award_num = 0;  ///< Raw units.
    // Left out of a reply, it stays 0 and so counts as gold.
    int award_type = 0; ///< 1 is cash, anything else gold.
};
BOOST_DESCRIBE_STRUCT(LotteryDrawData, (), (award_id, award_num, award_type))

/// One sector of the wheel.
struct AwardsItem {
    std::string award_desc;
    int award_id = 0;
    std::string award_img;
    std::string award_name;
    int award_num = 0;
    int award_type = 0;
    int exchange_fragment_num = 0;
};
BOOST_DESCRIBE_STRUCT(AwardsItem, (),
                      (award_desc, award_id, award_img, award_name, award_num, award_type,
                       exchange_fragment_num))

struct Extra_awardsItem {
    std::string has_receive;
    int need_draw_num = 0;
};
BOOST_DESCRIBE_STRUCT(Extra_awardsItem, (), (has_receive, need_draw_num))

struct LotteryDrawInfoData {
    std::vector<AwardsItem> awards;
    int draw_limit = 0;
    std::vector<Extra_awardsItem> extra_awards;
    int has_draw_num = 0;
    int left_free_ad_draw_num = 0; ///< Draws left that need no ad.
    std::string period_desc;
    std::string pool_comments;
};
BOOST_DESCRIBE_STRUCT(LotteryDrawInfoData, (),
                      (awards, draw_limit, extra_awards, has_draw_num, left_free_ad_draw_num, period_desc,
                       pool_comments))

struct SavingBoxData {
    int today_can_receive_coin = 0;
    int today_saving_coin = 0;
};
BOOST_DESCRIBE_STRUCT(SavingBoxData, (), (today_can_receive_coin, today_saving_coin))

struct Level_rewardsItem {
    int level = 0;
    // A step without a task has no `last_finish_time` to test, so look at the optional first.
    std::optional<Level_task> level_task;
};
BOOST_DESCRIBE_STRUCT(Level_rewardsItem, (), (level, level_task))

struct TaskGrand_Level_GetData {
    int level = 0;
    // A climb from the lowest step therefore runs from the back: with steps 30, 20 and 10, the
    // last item is level 10.
    std::optional<std::vector<Level_rewardsItem>> level_rewards; ///< The top step comes first.
};
BOOST_DESCRIBE_STRUCT(TaskGrand_Level_GetData, (), (level, level_rewards))

/// One amount of the daily cash pick.
struct Daily_confItem {
    std::string amount_desc;
    // Compare with >= 100 rather than for equality: 99.5 is not enough, 100 is.
    float degree = 0; ///< Percent; the item can be taken from 100 on.
    float degree_limit = 0;
    std::string show_strategy; ///< "percent" or "number".
    std::string task_key;
    std::string task_type;
    std::string title_desc;
};
BOOST_DESCRIBE_STRUCT(Daily_confItem, (),
                      (amount_desc, degree, degree_limit, show_strategy, task_key, task_type, title_desc))

struct Task_DailyPickData {
    std::optional<std::vector<Daily_confItem>> daily_conf;
    // Shares its type with the items of `daily_conf` but not the meaning of `degree`: 0.5 is half
    // a yuan here and half a percent there, so the threshold of 100 does not apply.
    std::optional<Extra_conf> extra_conf; ///< Its degree is an amount in yuan.
    std::optional<Ad_task> ad_task;
};
BOOST_DESCRIBE_STRUCT(Task_DailyPickData, (), (daily_conf, extra_conf, ad_task))

struct Task_Daily_Task_GetData {
    std::optional<std::vector<Task_listItem>> task_list;
};
BOOST_DESCRIBE_STRUCT(Task_Daily_Task_GetData, (), (task_list))

} // namespace sorrelwick
