/*
 * Keeps the books of one account, with sums that stop at the 32-bit maximum instead of
 * overflowing. Each count is entered in a daily and a lifetime tally, so BeginDay has to run
 * before the first count of a new day, or that count is lost when the daily tally is cleared.
 */
#include "server/Player.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace sorrelwick::server {
namespace {

int Read(const Tally& tally, const std::string& counter) {
    const auto entry = tally.find(counter);
    return entry == tally.end() ? 0 : entry->second;
}

int Capped(std::int64_t amount) {
    return static_cast<int>(std::min<std::int64_t>(amount, std::numeric_limits<int>::max()));
}

} // namespace

int CappedSum(int a, int b) {
    return Capped(std::int64_t{a} + b);
}

// Multiplies in 64 bits before dividing: 5 percent of 1,999 is 9,995 / 100, so 99.
int Percent(int amount, int percent) {
    return Capped(std::int64_t{amount} * percent / 100);
}

int Player::Today(const std::string& counter) const {
    return Read(today, counter);
}

int Player::Total(const std::string& counter) const {
    return Read(total, counter);
}

int Player::Withdrawn() const {
    int sum = 0;
    for (const Payout& payout : payouts)
        sum = CappedSum(sum, payout.amount);
    return sum;
}

void Player::Count(const std::string& counter, int amount) {
    today[counter] = CappedSum(Today(counter), amount);
    total[counter] = CappedSum(Total(counter), amount);
}

void Player::Earn(int goldAmount, int couponAmount) {
    gold = CappedSum(gold, goldAmount);
    coupons = CappedSum(coupons, couponAmount);
    Count(counter::GoldEarned, goldAmount);
}

void Player::ConvertCashPrize() {
    coupons = CappedSum(coupons, std::exchange(cashPrize, {}).amount);
}

void Player::BeginDay(int newDay) {
    if (newDay == day)
        return;
    // Day 101 after day 100 extends the streak; any other jump, even backwards, restarts it at 1.
    daysInARow = newDay == day + 1 ? daysInARow + 1 : 1;
    day = newDay;
    // Cleared before the login is counted, so that the login belongs to the new day.
    today.clear();
    receivable = CappedSum(receivable, std::exchange(savedToday, 0));
    Count(counter::LoginDays);
}

} // namespace sorrelwick::server
