#pragma once

#include "platform/core/Ref.h"

#include <type_traits>
#include <utility>

namespace sorrelwick {

namespace detail {

/// What a delegate calls, shared between the delegate's copies.
class Callee {
public:
    virtual ~Callee() = default;

    static std::shared_ptr<Callee> Share(Callee* callee, const Trackable* owner);
    bool IsOrphaned() const { return m_isOwned && m_owner.expired(); }
    bool Equals(const Callee& other) const;

private:
    virtual bool HasSameFunction(const Callee& other) const = 0;

    Trackable::Life m_owner;
    bool m_isOwned = false;
};

template <class Object, class Method>
struct BoundMethod {
    Object* object;
    Method Object::*method;

    template <class... Args>
    decltype(auto) operator()(Args&&... args) const {
        return (object->*method)(std::forward<Args>(args)...);
    }
    bool operator==(const BoundMethod&) const = default;
};

/// Functions and member functions can be named a second time; a lambda cannot.
template <class F>
inline constexpr bool IsNameable = std::is_pointer_v<F>;
template <class Object, class Method>
inline constexpr bool IsNameable<BoundMethod<Object, Method>> = true;

} // namespace detail

template <class Signature>
class Delegate;

/// The one callback type. Timers, tweens, requests and listeners all take it.
///
///     {this, &Shop::OnPaid}          a member function, skipped once its object is gone
///     {this, [this, id] { ... }}     a lambda, skipped once its owner is gone
///     &OnPaid, [id] { ... }          no owner: it must not point at anything that can die first
///
/// Calling an empty or orphaned delegate does nothing, and a delegate may be reassigned or destroyed while it
/// runs. Two delegates are equal when they name the same function on the same object or one is a copy of the
/// other, so a handler is removed by naming it again. Delegates may be made and copied on any thread.
template <class Result, class... Args>
class Delegate<Result(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class F>
    requires(!std::derived_from<F, Delegate> && std::is_invocable_r_v<Result, F&, Args...>)
        Delegate(F function)
        : m_callee(detail::Callee::Share(new Holder<F>(std::move(function)), nullptr)) {}

    template <class F>
    requires(!std::is_member_pointer_v<F> && std::is_invocable_r_v<Result, F&, Args...>)
        Delegate(const Trackable* owner, F function)
        : m_callee(detail::Callee::Share(new Holder<F>(std::move(function)), owner)) {}

    template <std::derived_from<Trackable> Owner, class Object, class Method>
    requires std::is_invocable_r_v<Result, Method Object::*, Owner*, Args...> Delegate(Owner* owner,
                                                                                       Method Object::*method)
        : Delegate(owner, detail::BoundMethod<Object, Method>{owner, method}) {}

    /// Whether a call would reach anything.
    explicit operator bool() const { return m_callee && !m_callee->IsOrphaned(); }

    Result operator()(Args... args) const {
        if (!*this)
            return Result();
        const auto keptAlive = m_callee;
        return static_cast<Invocable&>(*keptAlive).Invoke(std::forward<Args>(args)...);
    }

    bool operator==(const Delegate& other) const {
        return m_callee == other.m_callee ||
               (m_callee && other.m_callee && m_callee->Equals(*other.m_callee));
    }

private:
    struct Invocable : detail::Callee {
        virtual Result Invoke(Args... args) = 0;
    };

    template <class F>
    struct Holder final : Invocable {
        explicit Holder(F&& held) : function(std::move(held)) {}

        Result Invoke(Args... args) override {
            return static_cast<Result>(function(std::forward<Args>(args)...));
        }

        bool HasSameFunction([[maybe_unused]] const detail::Callee& other) const override {
            if constexpr (detail::IsNameable<F>) {
                const auto* twin = dynamic_cast<const Holder*>(&other);
                return twin && twin->function == function;
            }
            return false;
        }

        F function;
    };

    std::shared_ptr<detail::Callee> m_callee;
};

template <class... Args>
using ActionOf = Delegate<void(Args...)>;
using Action = ActionOf<>;

} // namespace sorrelwick
