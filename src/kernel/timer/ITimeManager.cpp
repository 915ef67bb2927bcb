/*
 * Turns time stamps into decimal text and back. The string getters print whatever the subclass's
 * numeric getters return, and both parsers share ParseStamp, differing only in the width of the
 * result.
 */
#include "kernel/timer/ITimeManager.h"

#include "kernel/text/Format.h"
#include "platform/core/Utf8.h"

#include <charconv>
#include <stdexcept>

namespace sorrelwick {
namespace {

template <class Stamp>
Stamp ParseStamp(std::string_view text) {
    std::string_view digits = utf8::Trim(text);
    const bool isNegative = digits.starts_with('-');
    if (isNegative || digits.starts_with('+'))
        digits.remove_prefix(1);

    Stamp stamp = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), stamp);
    // An overflow still consumes every digit, so 4294967296 read as 32 bits passes this check and
    // fails the next, while 12x, an empty text or a second sign stops here.
    if (error == std::errc::invalid_argument || end != digits.data() + digits.size())
        throw std::invalid_argument(Format("Time stamp '{0}' is not a decimal number.", text));
    // Minus zero passes as 0; any other negative number lies below the range of an unsigned stamp.
    if (error != std::errc() || (isNegative && stamp != 0))
        throw std::overflow_error(Format("Time stamp '{0}' is out of range.", text));
    return stamp;
}

} // namespace

std::string ITimeManager::GetLocalTimeStampSecondsString() const {
    return std::to_string(GetLocalTimeStampSeconds());
}

std::string ITimeManager::GetLocalTimeStampMillisecondsString() const {
    return std::to_string(GetLocalTimeStampMilliseconds());
}

std::string ITimeManager::GetServerTimeStampSecondsString() const {
    return std::to_string(GetServerTimeStampSeconds());
}

std::string ITimeManager::GetServerTimeStampMillisecondsString() const {
    return std::to_string(GetServerTimeStampMilliseconds());
}

std::uint32_t ITimeManager::GetTimeFromStampSecond(std::string_view text) {
    return ParseStamp<std::uint32_t>(text);
}

std::uint64_t ITimeManager::GetTimeFromStampMillisecond(std::string_view text) {
    return ParseStamp<std::uint64_t>(text);
}

} // namespace sorrelwick
