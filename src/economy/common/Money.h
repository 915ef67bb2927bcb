#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The economy's units, converted on whole numbers so that no amount is ever off by a rounding error.
namespace sorrelwick::Money {

/// Shown gold, and shown coupons.
inline constexpr int GoldPerYuan = 10'000;
/// The server's own unit.
inline constexpr int RawPerYuan = 100'000;
inline constexpr int FenPerYuan = 100;

/// "0.39" is 3900; what is finer than one gold is dropped. None unless the text is a plain decimal, not
/// negative, whose gold fits an int.
std::optional<int> GoldFromYuan(std::string_view yuan);

/// With no more decimals than it takes: "1.5", "0.1", "2".
std::string YuanFromRaw(int raw);
std::string YuanFromFen(int fen);
/// With two decimals, halves rounded up: "1.23".
std::string YuanFromGold(int gold);

/// 0 for a text that is not such a number.
int ParseInt(std::string_view text);
double ParseDecimal(std::string_view text);

/// How full a progress bar is, from 0 to 1. A goal of nothing leaves it empty.
float Fill(double have, double goal);

} // namespace sorrelwick::Money
