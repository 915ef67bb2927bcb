#pragma once

#include "kernel/text/ParseNumber.h"
#include "platform/core/Utf8.h"

#include <cstdint>

namespace sorrelwick::bundles {

/// Decimal numbers in texts, whatever the locale. A text that is not wholly such a number gives 0.
struct StringExtension {
    template <class Number>
    static Number Value(std::string_view text) {
        text = utf8::Trim(text);
        if (text.starts_with('+') && !text.starts_with("+-"))
            text.remove_prefix(1);
        return ParseNumber<Number>(text).value_or(0);
    }

    static std::int32_t IntValue(std::string_view text) { return Value<std::int32_t>(text); }
    static std::uint32_t UIntValue(std::string_view text) { return Value<std::uint32_t>(text); }
    static std::int64_t Int64Value(std::string_view text) { return Value<std::int64_t>(text); }
};

} // namespace sorrelwick::bundles
