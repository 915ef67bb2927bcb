/*
 * Expands a format string by copying plain characters and replacing placeholders with the text of
 * an argument. FormatList scans the string, Fill splits a placeholder into index, width and
 * specifier, and FormatArgument::ToString picks the rendering by the kind of value. Numbers go
 * through Decimal for rounding and layout, except hexadecimal, which is written here straight from
 * the bits.
 */
#include "kernel/text/Format.h"

#include "kernel/FrameworkException.h"
#include "kernel/text/Decimal.h"
#include "kernel/text/ParseNumber.h"
#include "platform/core/Utf8.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace sorrelwick {
namespace {

[[noreturn]] void ThrowInvalidFormat() {
    throw FrameworkException("Format is invalid.");
}

std::string HexText(std::uint64_t bits, int size, StandardFormat format) {
    const std::string_view digits = format.isLowerCase ? "0123456789abcdef" : "0123456789ABCDEF";
    // The bits arrive sign-extended to 64, so the mask cuts them back to the value's own size: an
    // 8-bit -1 gives FF. A size of 0 would shift by 64, which is undefined.
    bits &= ~std::uint64_t{0} >> (64 - 8 * size);
    std::string text;
    // Goes on past the highest set digit until the precision is met: 10 as X4 gives 000A, and zero
    // without a precision still gives one 0.
    for (; bits != 0 || std::ssize(text) < std::max(format.precision, 1); bits >>= 4)
        text.insert(text.begin(), digits[bits & 15]);
    return text;
}

/// With a specifier, only `reliableDigits` count: the noise of arithmetic must not decide how a half rounds.
template <class Real>
std::string RealText(Real value, std::string_view specifier, int reliableDigits) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";

    char text[32];
    const auto scientific = std::chars_format::scientific;
    // One digit stands before the point, hence the minus 1. With a specifier, the double 0.1 + 0.2
    // becomes 3.00000000000000e-01; without one, the shortest exact text keeps its trailing 4.
    const auto written = specifier.empty()
                             ? std::to_chars(text, std::end(text), value, scientific)
                             : std::to_chars(text, std::end(text), value, scientific, reliableDigits - 1);
    return Decimal::FromScientific({text, written.ptr}).ToString(specifier, 15);
}

int ParseInteger(std::string_view text) {
    if (const auto value = ParseNumber<int>(utf8::Trim(text)))
        return *value;
    ThrowInvalidFormat();
}

/// Cuts `text` at the separator, and returns what came after it.
std::string_view CutAt(std::string_view& text, char separator) {
    const std::size_t at = text.find(separator);
    const std::string_view rest = at == std::string_view::npos ? std::string_view() : text.substr(at + 1);
    text = text.substr(0, at);
    return rest;
}

std::string Fill(std::string_view placeholder, std::initializer_list<FormatArgument> arguments) {
    // The colon is cut first, because a picture may hold commas: 0,8:#,##0 splits into index 0,
    // width 8 and specifier #,##0.
    const std::string_view specifier = CutAt(placeholder, ':');
    const std::string_view alignment = CutAt(placeholder, ',');
    const int index = ParseInteger(placeholder);
    if (index < 0 || index >= std::ssize(arguments))
        ThrowInvalidFormat();

    std::string text = arguments.begin()[index].ToString(specifier);
    if (!alignment.empty()) {
        const long long width = ParseInteger(alignment);
        if (const auto padding = std::abs(width) - static_cast<long long>(utf8::Length(text)); padding > 0)
            text.insert(width < 0 ? text.size() : 0, padding, ' ');
    }
    return text;
}

} // namespace

std::string FormatArgument::ToString(std::string_view specifier) const {
    if (m_kind == Kind::Text)
        return std::string(m_text);
    // Back to float, so that the shortest digits are the float's own: 0.1f reads 0.1 and not
    // 0.10000000149011612.
    if (m_kind == Kind::Float)
        return RealText(static_cast<float>(m_real), specifier, 7);
    if (m_kind == Kind::Double)
        return RealText(m_real, specifier, 15);

    if (const StandardFormat format = StandardFormat::Parse(specifier); format.letter == 'X')
        return HexText(m_bits, m_size, format);
    const bool isNegative = m_kind == Kind::Signed && static_cast<std::int64_t>(m_bits) < 0;
    // Negating the unsigned bits gives the magnitude even for the lowest 64-bit value. The limit
    // comes to 20 digits, the length of the largest unsigned value, so a plain integer takes no
    // exponent.
    return Decimal::FromInteger(isNegative ? -m_bits : m_bits, isNegative)
        .ToString(specifier, std::numeric_limits<std::uint64_t>::digits10 + 1);
}

std::string Utility::Text::FormatList(std::string_view format,
                                      std::initializer_list<FormatArgument> arguments) {
    if (format.empty())
        ThrowInvalidFormat();

    std::string text;
    while (!format.empty()) {
        std::size_t taken = 1;
        if (format.starts_with("{{") || format.starts_with("}}")) {
            text += format[0];
            taken = 2;
        } else if (format[0] == '{' || format[0] == '}') {
            // Doubled braces are handled above, so a close at 0 is a lone closing brace. For
            // {0:F2} the close is at 5: Fill gets 0:F2, and 6 characters are taken.
            const std::size_t close = format.find('}');
            if (close == 0 || close == std::string_view::npos)
                ThrowInvalidFormat();
            text += Fill(format.substr(1, close - 1), arguments);
            taken = close + 1;
        } else {
            text += format[0];
        }
        format.remove_prefix(taken);
    }
    return text;
}

} // namespace sorrelwick
