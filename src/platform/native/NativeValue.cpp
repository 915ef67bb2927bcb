/*
 * Reads a `NativeValue` as one particular type, and throws an error that names both the expected
 * and the actual kind when they differ.
 */
#include "platform/native/NativeValue.h"

#include <array>

namespace sorrelwick {
namespace {

template <class T>
const T& Expect(const NativeValue::Variant& value) {
    if (const T* held = std::get_if<T>(&value))
        return *held;
    // The order must match the alternatives of `Variant`, whose index picks the name: an
    // `std::int64_t` has index 2, "an integer".
    constexpr std::array Kinds{"null", "a bool", "an integer", "a real number", "a text", "an object"};
    const std::string expected = Kinds[NativeValue::Variant(T()).index()];
    throw NativeError("expected " + expected + ", not " + Kinds[value.index()]);
}

} // namespace

bool NativeValue::AsBool() const {
    return Expect<bool>(m_value);
}

std::int64_t NativeValue::AsInteger() const {
    return Expect<std::int64_t>(m_value);
}

double NativeValue::AsReal() const {
    const auto* integer = std::get_if<std::int64_t>(&m_value);
    return integer ? static_cast<double>(*integer) : Expect<double>(m_value);
}

// The view points into this value's own text, so it must not outlive the value.
std::string_view NativeValue::AsText() const {
    return IsNull() ? std::string_view("") : Expect<std::string>(m_value);
}

NativeHandle NativeValue::AsObject() const {
    return IsNull() ? nullptr : Expect<NativeHandle>(m_value);
}

} // namespace sorrelwick
