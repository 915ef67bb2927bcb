#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace sorrelwick {

/// Unix time stamps by the device's clock, and by the server's as it was last heard. Seconds are rounded to
/// the nearest, halves to even.
class ITimeManager {
public:
    virtual ~ITimeManager() = default;

    virtual void SyncServerTimeStamp(std::uint32_t serverTime) = 0;

    virtual std::uint32_t GetLocalTimeStampSeconds() const = 0;
    virtual std::uint64_t GetLocalTimeStampMilliseconds() const = 0;
    virtual std::uint32_t GetServerTimeStampSeconds() const = 0;
    virtual std::uint64_t GetServerTimeStampMilliseconds() const = 0;

    std::string GetLocalTimeStampSecondsString() const;
    std::string GetLocalTimeStampMillisecondsString() const;
    std::string GetServerTimeStampSecondsString() const;
    std::string GetServerTimeStampMillisecondsString() const;

    /// These throw `std::invalid_argument` for a text that is no decimal number, and `std::overflow_error`
    /// for one that does not fit.
    static std::uint32_t GetTimeFromStampSecond(std::string_view text);
    static std::uint64_t GetTimeFromStampMillisecond(std::string_view text);
};

} // namespace sorrelwick
