#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace sorrelwick::server {

/// Gold, coupons and cash are all booked in raw units, of which this many make a yuan.
inline constexpr int RawPerYuan = 100'000;

/// Named counts: a task's key counts its completions, and a rank type holds the score in that ranking.
using Tally = std::map<std::string, int>;

/// The counts that are neither a task's nor a product's.
namespace counter {
inline constexpr auto Level = "level";
inline constexpr auto RightAnswers = "grand_level";
inline constexpr auto PlaySeconds = "time";
inline constexpr auto Ads = "ads";
inline constexpr auto LoginDays = "login_days";
inline constexpr auto GoldEarned = "gold_earned";
inline constexpr auto Draws = "draws";
inline constexpr auto DrawAds = "draw_ads";
inline constexpr auto DividendTaken = "dividend_taken";
inline constexpr auto ContributionTaken = "contribution_taken";
} // namespace counter

/// A withdrawal that a real server would have paid out. Here it is only written down.
struct Payout {
    std::string source;
    int amount = 0;
    std::int64_t time = 0;

    bool operator==(const Payout&) const = default;
};

/// What is bound to an account; empty texts are unbound. Phone and card numbers are only kept masked.
struct Bindings {
    std::string wechat;
    std::string wechatNick;
    std::string alipay;
    std::string phone;
    std::string idCard;
    std::string realName;
    int birthDate = 0; ///< As the number yyyymmdd.

    bool operator==(const Bindings&) const = default;
};

/// The code last sent by SMS, until it is used.
struct SmsTicket {
    std::string phoneHash;
    std::string code;
    std::int64_t expiry = 0;

    bool operator==(const SmsTicket&) const = default;
};

/// A cash prize of the wheel that is neither paid out nor converted yet.
struct CashPrize {
    int awardId = 0;
    int amount = 0;

    bool operator==(const CashPrize&) const = default;
};

/// Everything the server has booked for one device.
struct Player {
    std::string deviceId;
    int uid = 0;
    std::string openUid;
    std::string nick;
    std::int64_t created = 0;
    int inviter = 0;
    bool loggedOff = false;
    bool blacklisted = false;
    int riskStatus = 1000; ///< 1000 passes the risk check, 2100 is a blocked account, others fail it.
    int adRiskLevel = 0;   ///< 100 forbids rewarded ads and 200 bans the player.

    int gold = 0;
    int coupons = 0;
    int savedToday = 0; ///< Becomes receivable with the next day.
    int receivable = 0;
    CashPrize cashPrize;
    std::vector<Payout> payouts;

    int day = 0; ///< The day, counted from 1970, that `today` belongs to.
    int daysInARow = 0;
    Tally today;
    Tally total;
    std::map<std::string, std::int64_t> lastFinished; ///< By task key.

    Bindings bindings;
    SmsTicket ticket;

    int Today(const std::string& counter) const;
    int Total(const std::string& counter) const;
    /// The sum of all payouts.
    int Withdrawn() const;

    /// Adds to both today's and the total count.
    void Count(const std::string& counter, int amount = 1);
    void Earn(int goldAmount, int couponAmount);
    /// Turns a cash prize that was not taken into coupons of the same value.
    void ConvertCashPrize();
    /// Starts the daily counts afresh, unless `newDay` is the current day already.
    void BeginDay(int newDay);

    bool operator==(const Player&) const = default;
};

/// Adds without leaving the 32 bits that every amount has on the wire.
int CappedSum(int a, int b);
/// Rounded down, and capped like a sum.
int Percent(int amount, int percent);

} // namespace sorrelwick::server
