#pragma once

#include "platform/core/Ref.h"
#include "platform/core/RunState.h"

namespace sorrelwick {

namespace detail {

/// Held while a singleton is made. Recursive, since making one often makes another.
class SingletonLock {
public:
    SingletonLock();
    SingletonLock(const SingletonLock&) = delete;
    SingletonLock& operator=(const SingletonLock&) = delete;
    ~SingletonLock();
};

} // namespace detail

/// Base of a plain class with one instance in a run: `class Shop : public Singleton<Shop>`. A class with a
/// private constructor says `friend Singleton;`.
template <class T>
class Singleton : public Trackable {
public:
    /// Made on first use. Other threads wait until `OnSingletonInit` has returned.
    static T& Instance() {
        T* instance = RunState::Find<T>();
        if (instance && static_cast<Singleton*>(instance)->m_isInitialized.load(std::memory_order_acquire))
            return *instance;

        const detail::SingletonLock lock;
        instance = RunState::Find<T>();
        return instance ? *instance : ResetInstance();
    }

    /// Puts a fresh instance in place of the current one, which is destroyed.
    static T& ResetInstance() {
        T& instance = RunState::Install<T>(std::unique_ptr<T>(new T()));
        Singleton& base = instance;
        base.OnSingletonInit();
        base.m_isInitialized.store(true, std::memory_order_release);
        return instance;
    }

    virtual ~Singleton() = default;

protected:
    Singleton() = default;

    /// Runs once after construction. Unlike the constructor, it may use `Instance`.
    virtual void OnSingletonInit() {}

private:
    std::atomic<bool> m_isInitialized = false;
};

} // namespace sorrelwick
