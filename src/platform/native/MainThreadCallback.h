#pragma once

#include "platform/loop/Application.h"
#include "platform/native/NativeObject.h"

namespace sorrelwick {

/// Gives a callback object a method that any thread may call, and whose handler then runs on the main thread.
template <class... Args>
void DefineOnMainThread(NativeObject& callback, std::string method,
                        std::type_identity_t<ActionOf<Args...>> handler) {
    callback.Define(std::move(method), [handler = std::move(handler)](Args... args) {
        Application::Post([handler, args...] { handler(args...); });
    });
}

} // namespace sorrelwick
