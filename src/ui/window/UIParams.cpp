/*
 * Turns the value in a UIParam into text or a double, by trying the types that its constructor
 * stores texts and numbers as.
 */
#include "ui/window/UIParams.h"

#include "platform/core/TypeName.h"

#include <fmt/core.h>

namespace sorrelwick {

std::string UIParam::ToString() const {
    if (const auto* text = std::any_cast<std::string>(&m_value))
        return *text;
    // Printed as an integer, because a double cannot hold every whole number beyond 2^53.
    if (const auto* whole = std::any_cast<std::int64_t>(&m_value))
        return std::to_string(*whole);
    // Widened to a double, 0.3f would show its rounding error.
    if (const auto* single = std::any_cast<float>(&m_value))
        return fmt::format("{}", *single);
    if (const auto number = Number())
        return fmt::format("{}", *number);
    return IsAbsent() ? "" : TypeName(Type());
}

// A bool is not a number here: it gives none, and ToString shows its type name.
std::optional<double> UIParam::Number() const {
    if (const auto* whole = std::any_cast<std::int64_t>(&m_value))
        return static_cast<double>(*whole);
    if (const auto* single = std::any_cast<float>(&m_value))
        return *single;
    if (const auto* precise = std::any_cast<double>(&m_value))
        return *precise;
    return std::nullopt;
}

} // namespace sorrelwick
