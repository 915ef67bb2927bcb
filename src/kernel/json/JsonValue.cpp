/*
 * Holds one JSON value in a variant and gives checked access to it. Values are built by the
 * constructors, Set and Add, and read by the Is, As, Items and Members functions. Those that need
 * a certain type go through Expect, which throws a JsonError naming what was expected, whereas a
 * lookup by name yields null when it finds nothing. The integer readers rely on a rule set by the
 * constructors: an integer is held unsigned only when it is too large for the signed type.
 */
#include "kernel/json/JsonValue.h"

#include <algorithm>
#include <cmath>

namespace sorrelwick {
namespace {

// Variant is deduced with its constness, so the same function serves the const readers and the
// changes made by Set and Add.
template <class T, class Variant>
auto& Expect(Variant& value, const char* expected) {
    auto* held = std::get_if<T>(&value);
    if (!held)
        throw JsonError(std::string("expected ") + expected);
    return *held;
}

[[noreturn]] void ThrowOutOfRange() {
    throw JsonError("the number is out of range");
}

} // namespace

JsonValue::JsonValue() = default;
JsonValue::JsonValue(bool value) : m_value(value) {}
JsonValue::JsonValue(std::int64_t value) : m_value(value) {}
JsonValue::JsonValue(float value) : m_value(value) {}
JsonValue::JsonValue(double value) : m_value(value) {}
JsonValue::JsonValue(std::string value) : m_value(std::move(value)) {}

// Keeps the rule for integers: 5 is stored as signed, while 2^63 stays unsigned because the signed
// maximum is one less.
JsonValue::JsonValue(std::uint64_t value) : m_value(value) {
    if (value <= std::numeric_limits<std::int64_t>::max())
        m_value = static_cast<std::int64_t>(value);
}

JsonValue::JsonValue(const JsonValue&) = default;
// Being noexcept lets a growing vector move its values instead of copying whole trees.
JsonValue::JsonValue(JsonValue&&) noexcept = default;
JsonValue::~JsonValue() = default;

// The parameter is a complete value before the old content goes, so assigning a value one of its
// own children works. Any copying happens at the call, outside the noexcept body.
JsonValue& JsonValue::operator=(JsonValue other) noexcept {
    m_value = std::move(other.m_value);
    return *this;
}

JsonValue JsonValue::Array(std::vector<JsonValue> items) {
    JsonValue array;
    array.m_value = std::move(items);
    return array;
}

JsonValue JsonValue::Object() {
    return Object({});
}

// Repeated names are kept as given, and a lookup then takes the last.
JsonValue JsonValue::Object(std::initializer_list<Member> members) {
    JsonValue object;
    object.m_value = std::vector(members);
    return object;
}

// A null value becomes an object first, and any other type throws. Setting "a" to 3 in
// {"a":1,"b":2} gives {"a":3,"b":2}: a known name keeps its place and a new one goes to the end.
JsonValue& JsonValue::Set(std::string_view name, JsonValue value) {
    if (IsNull())
        *this = Object();
    auto& members = Expect<std::vector<Member>>(m_value, "an object");
    // Searches from the back like operator[], so that with repeated names the member changed is
    // the one a lookup returns.
    const auto existing =
        std::find_if(members.rbegin(), members.rend(), [&](auto& m) { return m.name == name; });
    if (existing != members.rend())
        existing->value = std::move(value);
    else
        members.push_back({std::string(name), std::move(value)});
    return *this;
}

JsonValue& JsonValue::Add(JsonValue item) {
    if (IsNull())
        *this = Array();
    Expect<std::vector<JsonValue>>(m_value, "an array").push_back(std::move(item));
    return *this;
}

bool JsonValue::IsBool() const {
    return std::holds_alternative<bool>(m_value);
}

bool JsonValue::IsNumber() const {
    // C++ counts bool as arithmetic, so it is ruled out first. The texts "NaN" and "Infinity" are
    // not numbers here, although AsDouble accepts them.
    return !IsBool() && std::visit([]<class T>(const T&) { return std::is_arithmetic_v<T>; }, m_value);
}

bool JsonValue::IsString() const {
    return std::holds_alternative<std::string>(m_value);
}

bool JsonValue::IsArray() const {
    return std::holds_alternative<std::vector<JsonValue>>(m_value);
}

bool JsonValue::IsObject() const {
    return std::holds_alternative<std::vector<Member>>(m_value);
}

const JsonValue& JsonValue::operator[](std::string_view name) const {
    // From the back, so that the last of two members with one name counts.
    if (const auto* members = std::get_if<std::vector<Member>>(&m_value))
        for (auto member = members->rbegin(); member != members->rend(); ++member)
            if (member->name == name)
                return member->value;
    // Also the answer for a value that is not an object, so lookups can be chained. It is static
    // because the caller gets a reference.
    static const JsonValue Null;
    return Null;
}

bool JsonValue::AsBool() const {
    return Expect<bool>(m_value, "true or false");
}

std::int64_t JsonValue::AsSigned(std::int64_t min, std::int64_t max) const {
    // An unsigned value exceeds the signed maximum by construction, so no signed range can hold
    // it. Testing it first reports a range error instead of "expected an integer".
    if (std::holds_alternative<std::uint64_t>(m_value))
        ThrowOutOfRange();
    // There is no conversion from floating point: the text 3.0 is held as a double and throws
    // here.
    const std::int64_t value = Expect<std::int64_t>(m_value, "an integer");
    if (value < min || value > max)
        ThrowOutOfRange();
    return value;
}

std::uint64_t JsonValue::AsUnsigned(std::uint64_t max) const {
    const auto* large = std::get_if<std::uint64_t>(&m_value);
    // The lower bound of 0 is what rejects negative numbers. With a max of 255, -1 throws in
    // AsSigned and 300 throws below.
    const std::uint64_t value = large ? *large : AsSigned(0, std::numeric_limits<std::int64_t>::max());
    if (value > max)
        ThrowOutOfRange();
    return value;
}

float JsonValue::AsFloat() const {
    const double value = AsDouble();
    const auto narrowed = static_cast<float>(value);
    // A finite number such as 1e39 turns infinite when narrowed and is refused, while a value that
    // was infinite already passes. Numbers too small for a float become 0 without an error.
    if (std::isinf(narrowed) && !std::isinf(value))
        ThrowOutOfRange();
    return narrowed;
}

double JsonValue::AsDouble() const {
    return std::visit(
        []<class T>(const T& value) -> double {
            // Reads back the texts that AppendNumber writes for non-finite numbers. Any other text
            // falls through to the error below.
            if constexpr (std::same_as<T, std::string>) {
                if (value == "NaN")
                    return NAN;
                if (value == "Infinity" || value == "-Infinity")
                    return value[0] == '-' ? -INFINITY : INFINITY;
            } else if constexpr (std::is_arithmetic_v<T> && !std::same_as<T, bool>) {
                // Integers beyond 2^53 may be rounded, as a double cannot hold each of them
                // exactly.
                return static_cast<double>(value);
            }
            throw JsonError("expected a number");
        },
        m_value);
}

const std::string& JsonValue::AsString() const {
    return Expect<std::string>(m_value, "a text");
}

const std::vector<JsonValue>& JsonValue::Items() const {
    return Expect<std::vector<JsonValue>>(m_value, "an array");
}

// JsonHelper also calls this just for its exception, to insist on an object before reading a
// record.
const std::vector<JsonValue::Member>& JsonValue::Members() const {
    return Expect<std::vector<Member>>(m_value, "an object");
}

} // namespace sorrelwick
