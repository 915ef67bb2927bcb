#include "platform/text/LineBreaking.h"

#include <string_view>

namespace sorrelwick {
namespace {

constexpr std::u32string_view NeverFirst = U"，。、；：？！）》〉】〕」』”’…—～·％℃,.;:?!)]}%";
constexpr std::u32string_view NeverLast = U"（《〈【〔「『“‘￥¥$([{+";

/// Ideographs, kana, full-width signs and emoji: scripts that need no spaces.
bool IsWide(char32_t c) {
    return c >= 0x2E80 || c == U'…' || c == U'—' || c == U'”';
}

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

} // namespace

bool CanBreakBetween(char32_t before, char32_t after) {
    if (after == U' ' || NeverFirst.find(after) != NeverFirst.npos ||
        NeverLast.find(before) != NeverLast.npos)
        return false;
    // A number keeps its unit, as in "30元".
    if (IsDigit(before))
        return false;
    return before == U' ' || IsWide(before) || IsWide(after) || (before == U'-' && !IsDigit(after));
}

} // namespace sorrelwick
