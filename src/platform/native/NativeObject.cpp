/*
 * Dispatches calls by method name: a defined method comes first, then the fallback, and with
 * neither the call fails. Errors gain the class and method name on their way out.
 */
#include "platform/native/NativeObject.h"

#include <fmt/core.h>

namespace sorrelwick {

NativeHandle NativeObject::Create(std::string className) {
    return std::make_shared<NativeObject>(std::move(className));
}

NativeValue NativeObject::Invoke(std::string_view method, const NativeArgs& args) const {
    // The method may let go of this very object.
    const std::string className = m_className;
    try {
        if (const auto found = m_methods.find(method); found != m_methods.end())
            return found->second(args);
        if (m_fallback == nullptr)
            throw NativeError("no such method");
        return m_fallback(method, args);
    } catch (const NativeError& error) {
        // Nested calls each add their prefix, so a message reads from the outermost call inwards,
        // as in "Login.Open: expected 2 arguments, not 1". Other exceptions pass through
        // unchanged.
        throw NativeError(fmt::format("{}.{}: {}", className, method, error.what()));
    }
}

NativeObject& NativeObject::DefineFallback(Fallback fallback) {
    m_fallback = std::move(fallback);
    return *this;
}

void NativeObject::RequireCount(const NativeArgs& args, std::size_t count) {
    if (args.size() != count)
        throw NativeError(fmt::format("expected {} arguments, not {}", count, args.size()));
}

NativeObject& NativeObject::Add(std::string name, Method method) {
    // A later definition of the same name replaces the earlier one.
    m_methods.insert_or_assign(std::move(name), std::move(method));
    return *this;
}

} // namespace sorrelwick
