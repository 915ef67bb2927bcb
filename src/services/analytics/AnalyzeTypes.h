#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace sorrelwick {

class JsonValue;

/// The back ends get the names of these values, and in one case the number.
enum class AdType { banner, native, halfinterstitial, fullscreen, reward };
enum class PaySourceType {
    AppStore = 1,
    AliPay,
    网银,
    财付通,
    移动,
    联通,
    电信,
    Paypal,
    WechatPay,
    Source10,
    Source11,
    Source12
};

std::string_view NameOf(AdType adType);
std::string_view NameOf(PaySourceType source);

/// The texts that go with an event, in the order they were set: `{{"duration", "1500"}}`.
class EventAttributes {
public:
    struct Entry {
        std::string key, value;
    };

    EventAttributes() = default;
    EventAttributes(std::initializer_list<Entry> entries);

    /// Replaces the value of a key where it stands, or appends one.
    EventAttributes& Set(std::string_view key, std::string_view value);
    JsonValue ToJson() const;

private:
    std::vector<Entry> m_entries;
};

} // namespace sorrelwick
