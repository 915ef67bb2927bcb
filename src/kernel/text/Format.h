#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace sorrelwick {

/// One value for a placeholder: a bool, a number, an enumerator (as its number) or a text, which it borrows.
class FormatArgument {
public:
    template <class T>
    requires std::is_arithmetic_v<T> FormatArgument(const T& value) {
        if constexpr (std::same_as<T, bool>) {
            m_text = value ? "True" : "False";
        } else if constexpr (std::same_as<T, char>) {
            m_text = {&value, 1};
        } else if constexpr (std::integral<T>) {
            m_kind = std::is_signed_v<T> ? Kind::Signed : Kind::Unsigned;
            m_bits = static_cast<std::uint64_t>(value);
            m_size = sizeof(T);
        } else {
            m_kind = std::same_as<T, float> ? Kind::Float : Kind::Double;
            m_real = static_cast<double>(value);
        }
    }
    template <class T>
    requires std::is_enum_v<T> FormatArgument(T value) : FormatArgument(static_cast<int>(value)) {}
    FormatArgument(const char* text) : m_text(text) {}
    FormatArgument(std::string_view text) : m_text(text) {}
    FormatArgument(const std::string& text) : m_text(text) {}

    /// `specifier` is what follows the colon of a placeholder.
    std::string ToString(std::string_view specifier = {}) const;

private:
    enum class Kind { Text, Signed, Unsigned, Float, Double };

    Kind m_kind = Kind::Text;
    int m_size = 0;
    std::uint64_t m_bits = 0;
    double m_real = 0;
    std::string_view m_text;
};

namespace Utility::Text {

std::string FormatList(std::string_view format, std::initializer_list<FormatArgument> arguments);

/// Fills placeholders of the form `{index[,width][:specifier]}`; `{{` and `}}` are the braces themselves.
///
///     {0:D2} 07    {0:X2} 0A    {0:F2} 1234.50    {0:N0} 1,235    {0:P0} 50 %    {0:E2} 1.23E+003
///     {0:G3} 12.3  {0:0.##} 1.5 {0:00} 07         {0,5} padded on the left, {0,-5} on the right
///
/// Halves round away from zero, and bools read "True" and "False". An empty or malformed format throws.
template <class... Args>
std::string Format(std::string_view format, const Args&... arguments) {
    return FormatList(format, {FormatArgument(arguments)...});
}

} // namespace Utility::Text

using Utility::Text::Format;

} // namespace sorrelwick
