#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sorrelwick {

class NativeObject;

/// Whoever holds an object keeps it alive, on either side of the bridge.
using NativeHandle = std::shared_ptr<NativeObject>;

/// An unknown class or method, or arguments that do not fit.
class NativeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An argument or a result of a native call: null, a bool, an integer, a real number, a text or an object.
class NativeValue {
public:
    using Variant = std::variant<std::monostate, bool, std::int64_t, double, std::string, NativeHandle>;

    NativeValue() = default;
    NativeValue(std::nullptr_t) {}
    NativeValue(bool value) : m_value(value) {}
    NativeValue(std::integral auto value) : m_value(static_cast<std::int64_t>(value)) {}
    NativeValue(double value) : m_value(value) {}
    NativeValue(std::string value) : m_value(std::move(value)) {}
    NativeValue(std::string_view value) : m_value(std::string(value)) {}
    NativeValue(const char* value) : m_value(std::string(value)) {}
    NativeValue(NativeHandle value) : m_value(value ? Variant(std::move(value)) : Variant()) {}

    bool IsNull() const { return m_value.index() == 0; }
    /// For `std::visit`.
    const Variant& Get() const { return m_value; }

    /// Throws `NativeError` for another type, except that an integer is also a real number, and null is also
    /// the empty text and the empty handle.
    template <class T>
    T As() const {
        if constexpr (std::same_as<T, NativeValue>)
            return *this;
        else if constexpr (std::same_as<T, bool>)
            return AsBool();
        else if constexpr (std::integral<T>)
            return static_cast<T>(AsInteger());
        else if constexpr (std::floating_point<T>)
            return static_cast<T>(AsReal());
        else if constexpr (std::same_as<T, NativeHandle>)
            return AsObject();
        else
            return T(AsText());
    }

    bool operator==(const NativeValue&) const = default;

private:
    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsReal() const;
    std::string_view AsText() const;
    NativeHandle AsObject() const;

    Variant m_value;
};

using NativeArgs = std::vector<NativeValue>;

} // namespace sorrelwick
