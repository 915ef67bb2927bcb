/*
 * Carries what the server says about the client and the player: version check, visitor login,
 * account overview and identity check. UserInfoData is the hub, whose optional parts hold the gold
 * account, the coupon account, check-in and profile; the getters of `NetData` share those parts or
 * read zeros for a missing one. `NetData::CouponBalance` also changes it, by storing an altered
 * copy of the whole reply.
 */
#pragma once

#include "net/records/Reply.h"

#include <boost/describe/class.hpp>

#include <cstdint>

namespace sorrelwick {

struct VersionCheckData {
    std::string button_desc;
    int force_flag = 0; ///< 1 forces the update.
    std::string title;
    std::string up_type;
    bool update_flag = false; ///< A newer version is on offer.
    std::string ver_desc;
    std::string ver_link;
};
BOOST_DESCRIBE_STRUCT(VersionCheckData, (),
                      (button_desc, force_flag, title, up_type, update_flag, ver_desc, ver_link))

struct Invite_info {
    std::string invite_code;
    std::string invite_link;
};
BOOST_DESCRIBE_STRUCT(Invite_info, (), (invite_code, invite_link))

struct LoginVisitorData {
    std::string avatar;
    std::optional<Invite_info> invite_info;
    int ip_user_count = 0;
    std::string nick_name;
    std::string open_uid; ///< Names the player in every later request.
    std::string phone_no;
    int uid = 0;
};
BOOST_DESCRIBE_STRUCT(LoginVisitorData, (),
                      (avatar, invite_info, ip_user_count, nick_name, open_uid, phone_no, uid))

struct Ad_info {
    int daily_inspire_num = 0; ///< Rewarded ads watched today.
};
BOOST_DESCRIBE_STRUCT(Ad_info, (), (daily_inspire_num))

struct Check_in {
    // `NetData::TodayCheckNotEnough` subtracts this from the limit below: with 3 of 5 reached, 2
    // are left.
    int active_degree = 0;
    int active_degree_limit = 0;
    int continue_days = 0;
    bool today_has_check_in = false;
};
BOOST_DESCRIBE_STRUCT(Check_in, (), (active_degree, active_degree_limit, continue_days, today_has_check_in))

/// Gold is in raw units, money in yuan.
struct Coin_brief {
    // `NetData::PlayerAccountGold` scales this down for display, whereas `PlayerAccountMoney`
    // passes the text of `money_balance` on unchanged.
    int gold_balance = 0;
    int gold_spend = 0;
    std::string money_balance;
    std::string money_spend;
    int today_gold_income = 0;
    std::string today_money_income;
    int total_gold_income = 0;
    std::string total_money_income;
};
BOOST_DESCRIBE_STRUCT(Coin_brief, (),
                      (gold_balance, gold_spend, money_balance, money_spend, today_gold_income,
                       today_money_income, total_gold_income, total_money_income))

struct Red_packet_coupon_info {
    // Parsed by the getters; a text that is no number shows as "0" in `CouponMoney` and as nothing
    // in `PlayerAccountCoupon`.
    std::string money_balance;         ///< Yuan.
    int red_packet_coupon_balance = 0; ///< Raw units.
};
BOOST_DESCRIBE_STRUCT(Red_packet_coupon_info, (), (money_balance, red_packet_coupon_balance))

struct User_master_info {
    std::string avatar;
    std::string nick_name;
    int uid = 0;
};
BOOST_DESCRIBE_STRUCT(User_master_info, (), (avatar, nick_name, uid))

struct Piggy_bank {
    int left_count = 0;
    int left_time = 0;
    int reward = 0;
    int status = 0;
    int task_times = 0;
};
BOOST_DESCRIBE_STRUCT(Piggy_bank, (), (left_count, left_time, reward, status, task_times))

struct New_welfare {
    // An optional inside an optional: both `new_welfare` and this need a test before the bank is
    // read.
    std::optional<Piggy_bank> piggy_bank;
};
BOOST_DESCRIBE_STRUCT(New_welfare, (), (piggy_bank))

struct UserInfoData {
    std::optional<Ad_info> ad_info;
    std::string avatar;
    // `IsBindInviteCode` tests for exactly 1, so any other number counts as not bound.
    int bind_invite_code = 0; ///< 1 once an inviter's code is bound.
    std::optional<Check_in> check_in;
    // Getters that go through `CouponPool` treat the coupon account as missing when this is
    // missing.
    std::optional<Coin_brief> coin_brief;
    std::optional<Red_packet_coupon_info> red_packet_coupon_info;
    std::optional<User_master_info> user_master_info;
    std::int64_t create_time = 0;
    bool in_black = false;
    std::string invite_code;
    std::string invite_link;
    std::optional<New_welfare> new_welfare;
    std::string nick_name;
    int uid = 0;
};
BOOST_DESCRIBE_STRUCT(UserInfoData, (),
                      (ad_info, avatar, bind_invite_code, check_in, coin_brief, red_packet_coupon_info,
                       user_master_info, create_time, in_black, invite_code, invite_link, new_welfare,
                       nick_name, uid))

struct UserIdCardAuthenticationData {
    int age = 0;
    std::int64_t current_time = 0; ///< The server's Unix time.
    std::string name;
    // A record filled with defaults reads as no identity bound, the same as an explicit 0.
    int result = 0; ///< 1 verified, 0 no identity bound.
};
BOOST_DESCRIBE_STRUCT(UserIdCardAuthenticationData, (), (age, current_time, name, result))

} // namespace sorrelwick
