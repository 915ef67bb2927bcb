#pragma once

#include "platform/core/Delegate.h"
#include "platform/native/NativeValue.h"

#include <map>

namespace sorrelwick {

/// Something with methods that are called by name: a class of a phone's SDK with its static methods, an
/// instance that such a method returned, or a callback object that the game hands over.
///
///     auto callback = NativeObject::Create("com.example.ILoginCallback");
///     callback->Define("onFail", [](int code, std::string message) { ... });
///     Native::Class("com.example.Login")->Call("Open", appId, callback);
///
/// Define the methods before sharing the object. After that any thread may call them, and a method runs on
/// its caller's thread.
class NativeObject {
public:
    using Method = Delegate<NativeValue(const NativeArgs&)>;
    using Fallback = Delegate<NativeValue(std::string_view method, const NativeArgs&)>;

    static NativeHandle Create(std::string className);
    explicit NativeObject(std::string className) : m_className(std::move(className)) {}

    const std::string& ClassName() const { return m_className; }

    /// Throws `NativeError` when there is no such method, or when the arguments do not fit it.
    template <class... Args>
    NativeValue Call(std::string_view method, Args&&... args) const {
        return Invoke(method, NativeArgs{NativeValue(std::forward<Args>(args))...});
    }
    NativeValue Invoke(std::string_view method, const NativeArgs& args) const;

    /// Adds or replaces a method. The lambda names the types it wants (see `NativeValue::As`), or takes one
    /// `const NativeArgs&` for all of them.
    template <class Lambda>
    NativeObject& Define(std::string method, Lambda lambda) {
        return Define(std::move(method), nullptr, std::move(lambda));
    }
    /// Once the owner is gone, the method does nothing and answers null.
    template <class Lambda>
    NativeObject& Define(std::string method, const Trackable* owner, Lambda lambda) {
        return Add(std::move(method), Method(owner, Adapt(std::move(lambda), &Lambda::operator())));
    }
    /// Answers the calls of every method that is not defined.
    NativeObject& DefineFallback(Fallback fallback);

private:
    template <class Lambda, class Result, class... Params>
    static auto Adapt(Lambda lambda, Result (Lambda::*)(Params...) const) {
        return [lambda = std::move(lambda)](const NativeArgs& args) -> NativeValue {
            if constexpr (std::is_void_v<Result>) {
                Apply<Params...>(lambda, args);
                return {};
            } else {
                return Apply<Params...>(lambda, args);
            }
        };
    }

    template <class... Params, class Lambda>
    static auto Apply(const Lambda& lambda, const NativeArgs& args) {
        if constexpr (std::is_same_v<void(Params...), void(const NativeArgs&)>) {
            return lambda(args);
        } else {
            RequireCount(args, sizeof...(Params));
            return [&]<std::size_t... Index>(std::index_sequence<Index...>) {
                return lambda(args[Index].template As<std::remove_cvref_t<Params>>()...);
            }
            (std::index_sequence_for<Params...>{});
        }
    }

    static void RequireCount(const NativeArgs& args, std::size_t count);
    NativeObject& Add(std::string name, Method method);

    std::string m_className;
    std::map<std::string, Method, std::less<>> m_methods;
    Fallback m_fallback;
};

} // namespace sorrelwick
