/*
 * Converts between a count of milliseconds and calendar fields by way of `std::chrono`. The
 * current time comes from the `IClock` in `RunState`, so a stepped clock there moves the dates
 * too. The day queries go through `ToDays`, which ignores the time of day.
 */
#include "platform/loop/DateTime.h"

#include "platform/core/RunState.h"
#include "platform/loop/Clock.h"

#include <chrono>

namespace sorrelwick {
namespace {

namespace chrono = std::chrono;

chrono::sys_days ToDays(const DateTime& date) {
    return chrono::year(date.year) / date.month / date.day;
}

} // namespace

DateTime DateTime::LocalNow() {
    return FromUnixMilliseconds(RunState::Get<IClock>().LocalMilliseconds());
}

DateTime DateTime::UtcNow() {
    return FromUnixMilliseconds(RunState::Get<IClock>().UtcMilliseconds());
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    const chrono::sys_time<chrono::milliseconds> moment{chrono::milliseconds(milliseconds)};
    // Rounding down, not towards zero, keeps the time of day from going negative before 1970: -1
    // ms gives 31 December 1969, 23:59:59.999.
    const auto midnight = chrono::floor<chrono::days>(moment);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss time(moment - midnight);
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count()),
            static_cast<int>(time.subseconds().count())};
}

std::int64_t DateTime::ToUnixMilliseconds() const {
    // The milliseconds term gives the sum its unit. An hour of 24 carries over to the next
    // midnight.
    const auto moment = ToDays(*this) + chrono::hours(hour) + chrono::minutes(minute) +
                        chrono::seconds(second) + chrono::milliseconds(millisecond);
    return moment.time_since_epoch().count();
}

int DateTime::DayOfWeek() const {
    return static_cast<int>(chrono::weekday(ToDays(*this)).c_encoding());
}

int DateTime::DayOfYear() const {
    // 1 February is 31 days after 1 January, which makes it day 32.
    return static_cast<int>((ToDays(*this) - ToDays({year, 1, 1})).count()) + 1;
}

} // namespace sorrelwick
