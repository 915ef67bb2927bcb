/*
 * Lends out objects by unique pointer and stacks them when they come back, so the last one
 * returned is the first reused. The hooks run only for types that derive from the interface.
 */
#pragma once

#include "platform/core/RunState.h"

#include <concepts>
#include <vector>

namespace sorrelwick {

/// The hooks that an item of a `HeapObjectPool` may have.
class IHeapObjectInterface {
public:
    virtual ~IHeapObjectInterface() = default;

    /// Once, before the first `OnPop`.
    virtual void OnInit() {}
    virtual void OnPop() {}
    virtual void OnPush() {}
};

/// The run's unbounded stack of reusable T. Main thread only.
template <class T>
class HeapObjectPool {
public:
    static std::unique_ptr<T> GetObject() {
        std::unique_ptr<T> object;
        if (auto& stack = Stack(); stack.empty()) {
            object = std::make_unique<T>();
            // Only a new object gets this; a reused one gets `OnPop` alone.
            Notify(*object, &IHeapObjectInterface::OnInit);
        } else {
            object = std::move(stack.back());
            stack.pop_back();
        }
        Notify(*object, &IHeapObjectInterface::OnPop);
        return object;
    }

    static void PutObject(std::unique_ptr<T> object) {
        if (!object)
            return;
        // Runs before the object is stacked, so nobody can be handed it half reset.
        Notify(*object, &IHeapObjectInterface::OnPush);
        Stack().push_back(std::move(object));
    }

    static int GetCount() { return static_cast<int>(Stack().size()); }

private:
    static auto& Stack() { return RunState::Get<HeapObjectPool>().m_stack; }

    // Decided at compile time, so plain types such as the vectors of `ListPool` need no hooks.
    static void Notify([[maybe_unused]] T& object, [[maybe_unused]] void (IHeapObjectInterface::*hook)()) {
        if constexpr (std::derived_from<T, IHeapObjectInterface>)
            (object.*hook)();
    }

    std::vector<std::unique_ptr<T>> m_stack;
};

} // namespace sorrelwick
