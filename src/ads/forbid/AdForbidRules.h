#pragma once

#include <boost/describe/class.hpp>

namespace sorrelwick {

/// The click rates, in per cent, at which a kind of ad is forbidden: the remote item "ForbidRules". Each
/// threshold has a twin for rewarded ads.
struct AdForbidRules {
    int IsSMOpen = 1;
    /// The three rules apply only while this is 1.
    int IsCustomOpen = 1;

    /// Rule 1: the fewest clicks and their rate, since the first start.
    int ClickNum = 3;
    int ClickRate = 8;
    int RewardClickNum = 10;
    int RewardClickRate = 30;

    /// Rule 2: the same within this run.
    int OnceClickNum = 3;
    int OnceClickRate = 8;
    int OnceRewardClickNum = 10;
    int OnceRewardClickRate = 30;

    /// Rule 3: a round is so many untested shows, and then so many at which its rate is tested.
    int RoundShowNum = 9;
    int RoundCheckShowNum = 1;
    int RoundCheckClickRate = 50;
    int RoundRewardShowNum = 9;
    int RoundRewardCheckShowNum = 1;
    int RoundRewardCheckClickRate = 50;
};
BOOST_DESCRIBE_STRUCT(AdForbidRules, (),
                      (IsSMOpen, IsCustomOpen, ClickNum, ClickRate, RewardClickNum, RewardClickRate,
                       OnceClickNum, OnceClickRate, OnceRewardClickNum, OnceRewardClickRate, RoundShowNum,
                       RoundCheckShowNum, RoundCheckClickRate, RoundRewardShowNum, RoundRewardCheckShowNum,
                       RoundRewardCheckClickRate))

} // namespace sorrelwick
