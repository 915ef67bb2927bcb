#pragma once

#include "platform/core/Delegate.h"

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sorrelwick {

class UIParam;

/// What a window is opened or closed with: `{gold, true, Action{this, &Quiz::Next}, PocketMoneyType::Lucky}`.
using UIParams = std::vector<UIParam>;

namespace detail {

template <class T>
inline constexpr bool IsDelegate = false;
template <class Signature>
inline constexpr bool IsDelegate<Delegate<Signature>> = true;

/// A callback must come as a delegate, so that it has an owner and a type to be read as.
template <class T>
concept ParamValue = !std::same_as<T, UIParam> && !std::same_as<T, UIParams> &&
                     !std::is_member_pointer_v<T> && (IsDelegate<T> || !std::is_invocable_v<T>);

} // namespace detail

/// One value of any type, or an absent one (`nullptr`); an empty `Action` is not absent. It is read as the
/// type that it was given, except that numbers and texts need not match exactly, and that a pointer is kept,
/// and read, as a `Ref`.
class UIParam {
public:
    UIParam() = default;
    UIParam(std::nullptr_t) {}

    template <detail::ParamValue T>
    UIParam(T value) {
        if constexpr (IsWhole<T>)
            m_value = static_cast<std::int64_t>(value);
        else if constexpr (std::is_convertible_v<T, std::string_view>)
            m_value = std::string(std::move(value));
        else if constexpr (std::is_pointer_v<T>)
            m_value = Ref<std::remove_pointer_t<T>>(value);
        else
            m_value = std::move(value);
    }

    bool IsAbsent() const { return !m_value.has_value(); }

    /// None when it is absent or no T. Any number reads as a float; a whole one as any integer that it fits.
    template <class T>
    std::optional<T> As() const {
        if constexpr (IsWhole<T>) {
            const auto* whole = std::any_cast<std::int64_t>(&m_value);
            return whole && std::in_range<T>(*whole) ? std::optional(static_cast<T>(*whole)) : std::nullopt;
        } else if constexpr (std::floating_point<T>) {
            const auto number = Number();
            return number ? std::optional(static_cast<T>(*number)) : std::nullopt;
        } else {
            const auto* value = std::any_cast<T>(&m_value);
            return value ? std::optional(*value) : std::nullopt;
        }
    }

    /// A text as it is, a number in its shortest form ("0.3", "1"), and nothing for an absent value. Anything
    /// else gives the name of its type.
    std::string ToString() const;
    const std::type_info& Type() const { return m_value.type(); }

private:
    template <class T>
    static constexpr bool IsWhole = std::integral<T> && !std::same_as<T, bool>;

    std::optional<double> Number() const;

    std::any m_value;
};

} // namespace sorrelwick
