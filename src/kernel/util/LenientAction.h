/*
 * Lets a delegate that passes one argument accept targets of other shapes. The constructors for
 * callables hand their target to Adapt, which checks what it can be called with and wraps it to
 * drop the argument or to open the payload, or passes it on unchanged. The wrappers compare by the
 * function inside, so two wrappings of the same target are equal.
 */
#pragma once

#include "platform/core/Delegate.h"

namespace sorrelwick {

namespace detail {

template <class F>
struct IgnoringArgument {
    F function;

    void operator()(const auto&) { function(); }
    bool operator==(const IgnoringArgument& other) const { return function == other.function; }
};

template <class F, class Payload>
struct OpeningArgument {
    F function;

    void operator()(const auto& argument) { function(argument.template As<Payload>()); }
    bool operator==(const OpeningArgument& other) const { return function == other.function; }
};

// A wrapper counts as nameable exactly when the function inside does.
template <class F>
inline constexpr bool IsNameable<IgnoringArgument<F>> = IsNameable<F>;
template <class F, class Payload>
inline constexpr bool IsNameable<OpeningArgument<F, Payload>> = IsNameable<F>;
template <class Signature>
inline constexpr bool IsNameable<Delegate<Signature>> = true;

template <class F, class Argument, class Payload>
concept TakesOrIgnores =
    std::is_invocable_v<F&> || std::is_invocable_v<F&, const Payload&> || std::is_invocable_v<F&, Argument>;

} // namespace detail

/// An `ActionOf<Argument>` whose target may leave the argument out, or take the `Payload` that the argument
/// carries. It is written and compared like any delegate.
template <class Argument, class Payload = Argument>
class LenientAction : public ActionOf<Argument> {
    using Base = ActionOf<Argument>;

public:
    LenientAction() = default;
    LenientAction(std::nullptr_t) {}

    // A delegate of the same base is moved in directly, not wrapped as one more function.
    template <std::derived_from<Base> Other>
    LenientAction(Other action) : Base(static_cast<Base&&>(action)) {}

    template <class F>
    requires(!std::derived_from<F, Base> && detail::TakesOrIgnores<F, Argument, Payload>)
        LenientAction(F function)
        : Base(Adapt<F>(std::move(function))) {}

    // Member pointers are left to the overload below, which binds them to the owner.
    template <class F>
    requires(!std::is_member_pointer_v<F> && detail::TakesOrIgnores<F, Argument, Payload>)
        LenientAction(const Trackable* owner, F function)
        : Base(owner, Adapt<F>(std::move(function))) {}

    // Adapt judges the member pointer itself, called on the owner, though what it wraps is the
    // bound pair.
    template <std::derived_from<Trackable> Owner, class Object, class Method>
    LenientAction(Owner* owner, Method Object::*method)
        : Base(owner, Adapt<Method Object::*, Owner*>(detail::BoundMethod<Object, Method>{owner, method})) {}

private:
    /// `Target`, called on `Self` if it is a member function, decides what `function` is given.
    template <class Target, class... Self, class F>
    static auto Adapt(F function) {
        // The order settles ties: a target callable with nothing gets nothing, even if it has a
        // defaulted parameter, and the payload is tried before the raw argument.
        if constexpr (std::is_invocable_v<Target&, Self...>)
            return detail::IgnoringArgument<F>{std::move(function)};
        else if constexpr (!std::same_as<Payload, Argument> &&
                           std::is_invocable_v<Target&, Self..., const Payload&>)
            return detail::OpeningArgument<F, Payload>{std::move(function)};
        else
            return function;
    }
};

} // namespace sorrelwick
