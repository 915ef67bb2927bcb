/*
 * Describes the data of the friend and invitation replies: contribution degrees, dividends and the
 * list of invited friends. The getters of `NetData` hand whole parts on through `Share` or read
 * single members through `OrEmpty`, which puts zeros and empty texts in place of a missing record.
 */
#pragma once

#include "net/records/Reply.h"

#include <boost/describe/class.hpp>

namespace sorrelwick {

struct Contribution_degree_itemsItem {
    int contribution_degree = 0;
    std::string friend_nick_name;
};
BOOST_DESCRIBE_STRUCT(Contribution_degree_itemsItem, (), (contribution_degree, friend_nick_name))

struct InviteContributionDegreesData {
    std::vector<Contribution_degree_itemsItem> contribution_degree_items;
    int friend_num = 0;
    int total_contribution_degree = 0;
    int friend_contribution_degree_balance = 0;
};
BOOST_DESCRIBE_STRUCT(InviteContributionDegreesData, (),
                      (contribution_degree_items, friend_num, total_contribution_degree,
                       friend_contribution_degree_balance))

/// The texts are amounts in yuan.
struct Withdraw_dividend {
    std::string balance;
    bool can_withdraw = false;
    std::string friend_withdraw_amount;
    std::string has_withdraw_amount;
    bool today_has_withdraw = false;
    std::string total_money;
    // A whole number among texts: 30 stands for 0.30 yuan, so divide by 100 before setting it
    // beside them.
    int withdraw_level_money = 0; ///< What one cash-out pays, in 0.01 yuan.
};
BOOST_DESCRIBE_STRUCT(Withdraw_dividend, (),
                      (balance, can_withdraw, friend_withdraw_amount, has_withdraw_amount, today_has_withdraw,
                       total_money, withdraw_level_money))

struct Task_UserFriendDividendData {
    int friend_num = 0;
    std::string invite_code;
    std::optional<Withdraw_dividend> withdraw_dividend;
};
BOOST_DESCRIBE_STRUCT(Task_UserFriendDividendData, (), (friend_num, invite_code, withdraw_dividend))

struct FriendsItem {
    std::string avatar;
    std::string nick;
};
BOOST_DESCRIBE_STRUCT(FriendsItem, (), (avatar, nick))

struct UserInviteFriendsData {
    // A missing list and an empty one stay apart: `Present` gives null for the first and a pointer
    // to an empty vector for the second.
    std::optional<std::vector<FriendsItem>> friends;
};
BOOST_DESCRIBE_STRUCT(UserInviteFriendsData, (), (friends))

} // namespace sorrelwick
