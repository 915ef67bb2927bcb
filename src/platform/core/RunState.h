#pragma once

#include <atomic>
#include <memory>
#include <type_traits>
#include <typeinfo>

namespace sorrelwick {

/// The home of everything there is one of: back ends, systems, singletons. It takes the place of mutable
/// statics, so that a run can end and another begin in the same process. Safe on any thread.
class RunState {
public:
    /// The T of this run. One with a default constructor is made on first use; any other must have been
    /// installed, or the call throws. A class with a private constructor befriends `RunState`.
    template <class T>
    static T& Get() {
        if (T* existing = Find<T>())
            return *existing;
        Factory factory = nullptr;
        if constexpr (requires { new T; })
            factory = []() -> void* { return new T(); };
        return *static_cast<T*>(Create(s_slot<T>, factory, &Delete<T>, typeid(T)));
    }

    /// The T of this run, or null while there is none.
    template <class T>
    static T* Find() {
        return static_cast<T*>(s_slot<T>.load(std::memory_order_acquire));
    }

    /// Makes `instance` the T of this run, in place of any other: `Install<IClock>(std::make_unique<...>())`.
    template <class T, class Concrete>
    static Concrete& Install(std::unique_ptr<Concrete> instance) {
        Concrete& installed = *instance;
        Adopt(s_slot<T>, static_cast<T*>(instance.release()), &Delete<T>);
        return installed;
    }

    /// Destroys everything, newest first. So a constructor should `Get` whatever its destructor needs.
    static void Clear();

private:
    using Slot = std::atomic<void*>;
    using Factory = void* (*)();
    using Deleter = void (*)(void*);

    template <class T>
    static void Delete(void* instance) {
        delete static_cast<T*>(instance);
    }

    static void* Create(Slot& slot, Factory factory, Deleter deleter, const std::type_info& type);
    static void Adopt(Slot& slot, void* instance, Deleter deleter);

    template <class T>
    static inline Slot s_slot{nullptr};
};

} // namespace sorrelwick
