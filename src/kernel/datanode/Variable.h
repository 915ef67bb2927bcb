#pragma once

#include "kernel/text/Format.h"
#include "platform/core/Ref.h"

#include <any>

namespace sorrelwick {

/// A value of some class, as held by data nodes and state machines.
class Variable : public Trackable {
public:
    virtual ~Variable() = default;

    virtual const std::type_info& Type() const = 0;
    virtual std::any GetValue() const = 0;
    /// Throws `std::bad_any_cast` for a value of another class.
    virtual void SetValue(const std::any& value) = 0;
    virtual void Reset() = 0;
    virtual std::string ToString() const = 0;
};

/// `variable` as a V: empty for null, and `std::bad_cast` for another class.
template <std::derived_from<Variable> V>
Ref<V> VariableCast(Variable* variable) {
    return variable ? &dynamic_cast<V&>(*variable) : nullptr;
}

/// How a variable of T reads.
template <class T>
struct VariableText {
    static std::string Of(const T& value) { return FormatArgument(value).ToString(); }
};

/// A variable that converts to and from its T.
template <class T>
class VariableOf : public Variable {
public:
    VariableOf() = default;
    VariableOf(T value) : m_value(std::move(value)) {}

    const T& Value() const { return m_value; }
    operator const T&() const { return m_value; }
    void Set(T value) { m_value = std::move(value); }

    const std::type_info& Type() const override { return typeid(T); }
    std::any GetValue() const override { return m_value; }
    void Reset() override { m_value = T(); }
    std::string ToString() const override { return VariableText<T>::Of(m_value); }

    void SetValue(const std::any& value) override {
        if constexpr (std::same_as<T, std::any>)
            m_value = value;
        else if (!value.has_value() && !std::is_trivially_copyable_v<T>)
            Reset();
        else
            m_value = std::any_cast<const T&>(value);
    }

private:
    T m_value{};
};

// The everyday variables; Variables.h has the rest of the family.

struct VarBool final : VariableOf<bool> {
    using VariableOf::VariableOf;
};

struct VarInt final : VariableOf<int> {
    using VariableOf::VariableOf;
};

struct VarString final : VariableOf<std::string> {
    using VariableOf::VariableOf;
    VarString(const char* text) : VariableOf(text) {}
};

} // namespace sorrelwick
