#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace sorrelwick {

/// Base of everything that can be watched without being owned: the target of a `Ref`, the owner of a
/// `Delegate`. A copy is a new object with a life of its own.
class Trackable {
public:
    /// Expires with this object.
    using Life = std::weak_ptr<void>;

    Life WatchLife() const { return m_life; }

protected:
    Trackable();
    Trackable(const Trackable&) : Trackable() {}
    Trackable& operator=(const Trackable&) { return *this; }
    ~Trackable() = default;

    /// Makes the object count as gone before its memory is freed.
    void EndLife() { m_life.reset(); }

private:
    std::shared_ptr<void> m_life;
};

namespace detail {
[[noreturn]] void ThrowDeadRef();
}

/// A weak handle. It tests false once its target is gone, and throws rather than crashes if used after that.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_target(target), m_life(target ? target->WatchLife() : Trackable::Life{}) {}
    Ref(T& target) : Ref(&target) {}

    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

    /// The target, or null when it is gone.
    T* Get() const { return m_life.expired() ? nullptr : m_target; }

    explicit operator bool() const { return !m_life.expired(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (m_life.expired())
            detail::ThrowDeadRef();
        return *m_target;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* m_target = nullptr;
    Trackable::Life m_life;
};

} // namespace sorrelwick
