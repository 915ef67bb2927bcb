#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sorrelwick {

/// Malformed text or a value of the wrong type. It gives the place and never quotes the input, which may hold
/// secrets.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Any JSON value, for data that has no record. An object keeps its members in the order they were set.
///
///     JsonValue::Object({{"id", 7}, {"name", name}}).Set("price", 12.5).ToString()
///     JsonValue::Parse(text)["data"]["token"].AsString()
class JsonValue {
public:
    struct Member;

    JsonValue();
    JsonValue(std::nullptr_t) : JsonValue() {}
    JsonValue(bool value);
    JsonValue(std::int64_t value);
    JsonValue(std::uint64_t value);
    template <std::integral T>
    JsonValue(T value)
        : JsonValue(std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>{value}) {}
    JsonValue(float value);
    JsonValue(double value);
    JsonValue(std::string value);
    JsonValue(std::string_view value) : JsonValue(std::string(value)) {}
    JsonValue(const char* value) : JsonValue(std::string(value)) {}
    static JsonValue Array(std::vector<JsonValue> items = {});
    static JsonValue Object();
    static JsonValue Object(std::initializer_list<Member> members);

    JsonValue(const JsonValue&);
    JsonValue(JsonValue&&) noexcept;
    JsonValue& operator=(JsonValue other) noexcept;
    ~JsonValue();

    /// A blank text is null; a malformed one throws `JsonError`.
    static JsonValue Parse(std::string_view text);
    /// Compact, and always readable again: numbers take their shortest form ("0.1", "3"), those that JSON
    /// lacks become the texts "NaN", "Infinity" and "-Infinity", and invalid UTF-8 becomes U+FFFD.
    std::string ToString() const;

    /// Replaces the member of that name where it stands, or appends one. Null becomes an object first.
    JsonValue& Set(std::string_view name, JsonValue value);
    /// Appends an item. Null becomes an array first.
    JsonValue& Add(JsonValue item);

    bool IsNull() const { return m_value.index() == 0; }
    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    /// Null when there is no such member, or when this is no object.
    const JsonValue& operator[](std::string_view name) const;

    /// These throw `JsonError` for a value of another type, and for a number that does not fit.
    bool AsBool() const;
    template <std::integral T = int>
    T AsInt() const {
        if constexpr (std::is_signed_v<T>)
            return static_cast<T>(AsSigned(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
        else
            return static_cast<T>(AsUnsigned(std::numeric_limits<T>::max()));
    }
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const std::vector<JsonValue>& Items() const;
    const std::vector<Member>& Members() const;

private:
    class Builder;

    std::int64_t AsSigned(std::int64_t min, std::int64_t max) const;
    std::uint64_t AsUnsigned(std::uint64_t max) const;
    void AppendTo(std::string& text) const;

    /// An integer is unsigned only when it is too large to be signed.
    std::variant<std::monostate, bool, std::int64_t, std::uint64_t, float, double, std::string,
                 std::vector<JsonValue>, std::vector<Member>>
        m_value;
};

struct JsonValue::Member {
    std::string name;
    JsonValue value;
};

} // namespace sorrelwick
