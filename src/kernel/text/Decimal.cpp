#include "kernel/text/Decimal.h"

#include "kernel/FrameworkException.h"

#include <algorithm>

namespace sorrelwick {

StandardFormat StandardFormat::Parse(std::string_view specifier) {
    if (specifier.empty() || specifier.size() > 3 ||
        specifier.find_first_not_of("0123456789", 1) != std::string_view::npos)
        return {};
    const bool isLowerCase = specifier[0] >= 'a' && specifier[0] <= 'z';
    const char letter = isLowerCase ? static_cast<char>(specifier[0] - 'a' + 'A') : specifier[0];
    if (letter < 'A' || letter > 'Z')
        return {};
    return {letter, isLowerCase, specifier.size() > 1 ? std::stoi(std::string(specifier.substr(1))) : -1};
}

Decimal Decimal::FromInteger(std::uint64_t magnitude, bool isNegative) {
    Decimal number;
    number.m_digits = std::to_string(magnitude);
    number.m_point = number.DigitCount();
    number.m_isNegative = isNegative;
    number.TrimZeros();
    return number;
}

Decimal Decimal::FromScientific(std::string_view text) {
    const std::size_t exponentAt = text.find('e');
    Decimal number;
    for (const char character : text.substr(0, exponentAt))
        if (character != '-' && character != '.')
            number.m_digits += character;
    number.m_point = std::stoi(std::string(text.substr(exponentAt + 1))) + 1;
    number.m_isNegative = text.starts_with('-');
    number.TrimZeros();
    return number;
}

std::string Decimal::ToString(std::string_view specifier, int generalDigits) const {
    if (specifier.empty())
        return General(std::max(generalDigits, DigitCount()), 'E');

    const StandardFormat format = StandardFormat::Parse(specifier);
    const char exponentLetter = format.isLowerCase ? 'e' : 'E';
    const int decimals = format.PrecisionOr(format.letter == 'E' ? 6 : 2);
    switch (format.letter) {
        case 0: return Picture(specifier);
        case 'D': return Fixed({.minWhole = std::max(format.precision, 1)});
        case 'F': return Fixed({1, decimals, decimals});
        case 'N': return Fixed({1, decimals, decimals, true});
        case 'P': return Shifted(2).Fixed({1, decimals, decimals, true}) + " %";
        case 'E': return Scientific({1, decimals, decimals}, exponentLetter, 3);
        case 'G': return General(format.precision > 0 ? format.precision : generalDigits, exponentLetter);
        default: throw FrameworkException("Format specifier '{0}' is invalid.", specifier);
    }
}

std::string Decimal::Fixed(Layout layout) const {
    const Decimal number = Rounded(m_point + layout.maxDecimals);
    std::string text = number.m_isNegative ? "-" : "";
    for (int place = std::max(number.m_point, layout.minWhole); place > 0; --place) {
        text += number.DigitAt(number.m_point - place);
        if (layout.isGrouped && place > 1 && place % 3 == 1)
            text += ',';
    }
    const int decimals = std::max(number.DigitCount() - number.m_point, layout.minDecimals);
    if (decimals > 0)
        text += '.';
    for (int place = 0; place < decimals; ++place)
        text += number.DigitAt(number.m_point + place);
    return text;
}

std::string Decimal::Scientific(Layout layout, char letter, int exponentDigits) const {
    const Decimal number = Rounded(1 + layout.maxDecimals);
    const int exponent = number.m_digits.empty() ? 0 : number.m_point - 1;
    return number.Shifted(-exponent).Fixed(layout) + letter + (exponent < 0 ? '-' : '+') +
           FromInteger(std::abs(exponent), false).Fixed({.minWhole = exponentDigits});
}

std::string Decimal::General(int precision, char letter) const {
    const Decimal number = Rounded(precision);
    if (number.m_point > precision || number.m_point < -3)
        return number.Scientific({.maxDecimals = precision - 1}, letter, 2);
    return number.Fixed({.maxDecimals = precision - number.m_point});
}

std::string Decimal::Picture(std::string_view picture) const {
    const std::size_t lastDigit = picture.find_last_of("0#");
    if (lastDigit == std::string_view::npos)
        return std::string(picture);
    const std::size_t start = picture.find_first_of("0#.");
    const std::string_view digits = picture.substr(start, lastDigit + 1 - start);
    const std::string_view whole = digits.substr(0, digits.find('.'));
    const std::string_view fraction = digits.substr(std::min(whole.size() + 1, digits.size()));

    const Layout layout{.minWhole = static_cast<int>(std::ranges::count(whole, '0')),
                        .minDecimals = static_cast<int>(fraction.rfind('0') + 1),
                        .maxDecimals = static_cast<int>(fraction.size()),
                        .isGrouped = whole.find(',') != std::string_view::npos};
    const bool isPercentage = picture.find('%') != std::string_view::npos;
    return std::string(picture.substr(0, start)) + Shifted(isPercentage ? 2 : 0).Fixed(layout) +
           std::string(picture.substr(lastDigit + 1));
}

Decimal Decimal::Rounded(int count) const {
    if (count >= DigitCount())
        return *this;
    Decimal number = *this;
    number.m_digits.resize(std::max(count, 0));
    if (DigitAt(count) >= '5') {
        number.m_digits.resize(number.m_digits.find_last_not_of('9') + 1);
        if (number.m_digits.empty()) {
            number.m_digits = "1";
            ++number.m_point;
        } else {
            ++number.m_digits.back();
        }
    }
    number.TrimZeros();
    return number;
}

Decimal Decimal::Shifted(int places) const {
    Decimal number = *this;
    if (!m_digits.empty())
        number.m_point += places;
    return number;
}

char Decimal::DigitAt(int index) const {
    return index >= 0 && index < DigitCount() ? m_digits[index] : '0';
}

void Decimal::TrimZeros() {
    m_digits.resize(m_digits.find_last_not_of('0') + 1);
    if (m_digits.empty())
        *this = {};
}

} // namespace sorrelwick
