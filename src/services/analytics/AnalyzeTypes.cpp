/*
 * Turns the analytics enums into the texts that back ends receive, and keeps event attributes as
 * an ordered list with unique keys.
 */
#include "services/analytics/AnalyzeTypes.h"

#include "kernel/json/JsonValue.h"

#include <algorithm>
#include <array>

namespace sorrelwick {

std::string_view NameOf(AdType adType) {
    constexpr std::array Names{"banner", "native", "halfinterstitial", "fullscreen", "reward"};
    // The names must stay in the order of the enum. A value beyond them makes at() throw
    // std::out_of_range.
    return Names.at(static_cast<std::size_t>(adType));
}

std::string_view NameOf(PaySourceType source) {
    constexpr std::array Names{"AppStore", "AliPay", "网银",      "财付通",   "移动",     "联通",
                               "电信",     "Paypal", "WechatPay", "Source10", "Source11", "Source12"};
    // The enum starts at 1 and the array at 0: WechatPay is 9 and reads index 8. A value of 0
    // would wrap to a huge index and throw.
    return Names.at(static_cast<std::size_t>(source) - 1);
}

EventAttributes::EventAttributes(std::initializer_list<Entry> entries) {
    // Going through Set means that a repeated key keeps its first place and takes its last value.
    for (const Entry& entry : entries)
        Set(entry.key, entry.value);
}

EventAttributes& EventAttributes::Set(std::string_view key, std::string_view value) {
    const auto found = std::ranges::find(m_entries, key, &Entry::key);
    if (found != m_entries.end())
        found->value = value;
    else
        m_entries.push_back({std::string(key), std::string(value)});
    return *this;
}

JsonValue EventAttributes::ToJson() const {
    JsonValue object = JsonValue::Object();
    for (const auto& [key, value] : m_entries)
        object.Set(key, value);
    return object;
}

} // namespace sorrelwick
