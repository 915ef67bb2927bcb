/*
 * Converts between yuan as text and whole amounts in gold, fen or the raw unit. Text becomes gold
 * by moving digits, without a double; the other direction divides once, for display.
 */
#include "economy/common/Money.h"

#include "kernel/text/Format.h"
#include "kernel/text/ParseNumber.h"

#include <algorithm>

namespace sorrelwick::Money {

namespace {

constexpr std::size_t GoldDecimals = 4;

bool IsAllDigits(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

/// A double holds the quotient closely enough that its shortest digits are the exact ones.
std::string Yuan(std::string_view format, int amount, int perYuan) {
    return Format(format, static_cast<double>(amount) / perYuan);
}

} // namespace

// Pads or cuts the decimals to four digits and joins them to the whole part: "0.39" gives "0" and
// "3900", and "1.23456" gives 12345. A sign, a second point or a lone point fails the digit
// checks.
std::optional<int> GoldFromYuan(std::string_view yuan) {
    const std::string_view whole = yuan.substr(0, yuan.find('.'));
    // Without a point, the whole part is the entire text, and one past its size would make substr
    // throw.
    std::string decimals(yuan.substr(std::min(whole.size() + 1, yuan.size())));
    if ((whole.empty() && decimals.empty()) || !IsAllDigits(whole) || !IsAllDigits(decimals))
        return std::nullopt;
    decimals.resize(GoldDecimals, '0');
    return ParseNumber<int>(std::string(whole) + decimals);
}

std::string YuanFromRaw(int raw) {
    return Yuan("{0:0.#####}", raw, RawPerYuan);
}

std::string YuanFromFen(int fen) {
    return Yuan("{0:0.##}", fen, FenPerYuan);
}

std::string YuanFromGold(int gold) {
    return Yuan("{0:F2}", gold, GoldPerYuan);
}

int ParseInt(std::string_view text) {
    return ParseNumber<int>(text).value_or(0);
}

double ParseDecimal(std::string_view text) {
    return ParseNumber<double>(text).value_or(0);
}

float Fill(double have, double goal) {
    return goal > 0 ? static_cast<float>(std::clamp(have / goal, 0.0, 1.0)) : 0;
}

} // namespace sorrelwick::Money
