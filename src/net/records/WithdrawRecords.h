/*
 * Carries the data for cashing out: two kinds of product, the accounts bound to the player and the
 * check made before an order. WithdrawProductsData extends the coupon product, so the fields that
 * both share are declared and described once, in the base. Prices are texts and need parsing
 * before any arithmetic, while the counts and limits are whole numbers.
 */
#pragma once

#include "net/records/Reply.h"

#include <boost/describe/class.hpp>

namespace sorrelwick {

struct CouponWithdrawProductsData {
    std::string actual_price; ///< Yuan.
    bool can_buy = false;
    std::string can_not_buy_msg;
    int check_in_days = 0;
    std::string desc;
    std::string face_price;
    int id = 0;
    std::string image;
    std::string name;
    int need_check_in_days = 0;
    int need_pass_level = 0;
    int pass_level = 0;
    int withdraw_times = 0; ///< How often it may be taken.
    std::string withdraw_type;
    std::string withdraw_type_desc;
};
BOOST_DESCRIBE_STRUCT(CouponWithdrawProductsData, (),
                      (actual_price, can_buy, can_not_buy_msg, check_in_days, desc, face_price, id, image,
                       name, need_check_in_days, need_pass_level, pass_level, withdraw_times, withdraw_type,
                       withdraw_type_desc))

struct WithdrawProductsData : CouponWithdrawProductsData {
    int has_withdraw_times = 0;
    int inspire_ad_times = 0;
    int level_reward_times = 0;
    int lucky_reward_times = 0;
    int need_inspire_ad_times = 0;
    int need_level_reward_times = 0;
    int need_lucky_reward_times = 0;
};
// Names the base in the second list. Without it, a walk over the description would miss the
// inherited price, id and name, as the third list holds just the type's own members.
BOOST_DESCRIBE_STRUCT(WithdrawProductsData, (CouponWithdrawProductsData),
                      (has_withdraw_times, inspire_ad_times, level_reward_times, lucky_reward_times,
                       need_inspire_ad_times, need_level_reward_times, need_lucky_reward_times))

/// A wallet, phone or card is bound when its text is not empty.
struct WithdrawAccountInfoData {
    // Empty by default, so a record standing in for a missing one reads as nothing bound.
    std::string alipay_account;
    std::string bank_account;
    int has_withdraw_time = 0;
    std::string id_card;
    std::string phone;
    std::string real_name;
    int uid = 0;
    std::string wx_account;
    std::string wx_nickname;
};
BOOST_DESCRIBE_STRUCT(WithdrawAccountInfoData, (),
                      (alipay_account, bank_account, has_withdraw_time, id_card, phone, real_name, uid,
                       wx_account, wx_nickname))

struct WithdrawOrderPreCheckData {
    int invite_num = 0;
    int invite_num_limit = 0;
    int money_limit = 0;
    // False by default, so an empty record does not clear an order.
    bool no_limit = false; ///< Nothing stands in the way of the order.
    bool pass = false;
    int success_user = 0;
    int success_user_limit = 0;
};
BOOST_DESCRIBE_STRUCT(WithdrawOrderPreCheckData, (),
                      (invite_num, invite_num_limit, money_limit, no_limit, pass, success_user,
                       success_user_limit))

} // namespace sorrelwick
