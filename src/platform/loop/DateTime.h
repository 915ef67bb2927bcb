#pragma once

#include <compare>
#include <cstdint>

namespace sorrelwick {

/// A calendar date and a time of day, in no particular zone.
struct DateTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0, millisecond = 0;

    static DateTime LocalNow();
    static DateTime UtcNow();

    /// Both directions read the date as UTC.
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
    std::int64_t ToUnixMilliseconds() const;

    /// The same day at midnight.
    DateTime Date() const { return {year, month, day}; }
    /// Sunday is 0.
    int DayOfWeek() const;
    /// 1 January is 1.
    int DayOfYear() const;

    auto operator<=>(const DateTime&) const = default;
};

} // namespace sorrelwick
