#pragma once

#include "platform/core/Console.h"
#include "platform/core/Delegate.h"

#include <vector>

namespace sorrelwick {

/// A list of handlers, raised in the order they were added. Each raise walks a snapshot, so handlers may add,
/// remove, or destroy the signal itself. Raising allocates nothing. Main thread only.
template <class... Args>
class Signal {
public:
    using Handler = ActionOf<Args...>;

    /// A handler added twice is called twice; an empty one is ignored.
    void Add(Handler handler) {
        if (!handler)
            return;
        auto handlers = LivingHandlers();
        handlers->push_back(std::move(handler));
        m_handlers = std::move(handlers);
    }

    /// Removes the latest equal handler, if there is one.
    void Remove(const Handler& handler) {
        auto handlers = LivingHandlers();
        for (auto it = handlers->end(); it != handlers->begin();) {
            if (*--it == handler) {
                handlers->erase(it);
                break;
            }
        }
        m_handlers = std::move(handlers);
    }

    void operator+=(Handler handler) { Add(std::move(handler)); }
    void operator-=(const Handler& handler) { Remove(handler); }
    void Clear() { m_handlers.reset(); }

    bool Contains(const Handler& handler) const {
        return Any([&](const Handler& held) { return held == handler; });
    }
    bool IsEmpty() const {
        return !Any([](const Handler& held) { return static_cast<bool>(held); });
    }

    /// Calls the handlers; what one throws skips the rest and reaches the caller.
    void operator()(Args... args) const {
        if (const auto snapshot = m_handlers)
            for (const Handler& handler : *snapshot)
                handler(args...);
    }

    /// Calls the handlers; what one throws is logged and the rest still run.
    void RaiseGuarded(Args... args) const {
        if (const auto snapshot = m_handlers)
            for (const Handler& handler : *snapshot)
                Guarded([&] { handler(args...); });
    }

private:
    using Handlers = std::vector<Handler>;

    std::shared_ptr<Handlers> LivingHandlers() const {
        auto living = std::make_shared<Handlers>();
        if (m_handlers)
            for (const Handler& handler : *m_handlers)
                if (handler)
                    living->push_back(handler);
        return living;
    }

    template <class Predicate>
    bool Any(Predicate predicate) const {
        if (m_handlers)
            for (const Handler& handler : *m_handlers)
                if (predicate(handler))
                    return true;
        return false;
    }

    std::shared_ptr<const Handlers> m_handlers;
};

} // namespace sorrelwick
