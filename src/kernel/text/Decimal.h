#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace sorrelwick {

/// A number as decimal digits. Rounding these, rather than the binary value, makes 2.675 round up as it
/// reads.
class Decimal {
public:
    static Decimal FromInteger(std::uint64_t magnitude, bool isNegative);
    /// From a finite number written like "-1.25e+02".
    static Decimal FromScientific(std::string_view text);

    /// The number in a standard format such as "F2", or in a picture such as "#,##0.0#". With neither, it
    /// takes an exponent only when it has more than `generalDigits` whole digits or is very small.
    std::string ToString(std::string_view specifier, int generalDigits) const;

private:
    struct Layout {
        int minWhole = 1;
        int minDecimals = 0;
        int maxDecimals = 0;
        bool isGrouped = false;
    };

    std::string Fixed(Layout layout) const;
    std::string Scientific(Layout layout, char letter, int exponentDigits) const;
    std::string General(int precision, char letter) const;
    std::string Picture(std::string_view picture) const;

    /// Keeps that many significant digits.
    Decimal Rounded(int count) const;
    Decimal Shifted(int places) const;
    char DigitAt(int index) const;
    int DigitCount() const { return static_cast<int>(m_digits.size()); }
    void TrimZeros();

    /// The value is 0.digits times ten to the power of `m_point`. Zero has no digits.
    std::string m_digits;
    int m_point = 0;
    bool m_isNegative = false;
};

/// A letter with an optional precision, such as "X2".
struct StandardFormat {
    /// The letter is 0 for any other text.
    static StandardFormat Parse(std::string_view specifier);

    int PrecisionOr(int fallback) const { return precision < 0 ? fallback : precision; }

    /// In upper case.
    char letter = 0;
    bool isLowerCase = false;
    int precision = -1;
};

} // namespace sorrelwick
