#pragma once

#include "kernel/pool/ReferencePool.h"
#include "kernel/util/LenientAction.h"

namespace sorrelwick {

/// An event is any plain struct: `struct CoinsWonEventArgs { int coins = 0; };`
template <class T>
concept EventType = std::is_class_v<T> && std::is_aggregate_v<T>;

namespace detail {
int NextEventId();
}

/// The id that an event class is delivered under. It differs from run to run: never store or send it.
template <EventType Event>
int EventId() {
    static const int id = detail::NextEventId();
    return id;
}

/// The pooled envelope in which an event of any class travels. It is cleared after delivery, so a handler
/// copies what it wants to keep.
class AppEventArgs : public IReference {
public:
    template <EventType Event>
    static Pooled<AppEventArgs> Create(Event event, const void* sender = nullptr);

    int Id() const { return m_id; }
    const void* Sender() const { return m_sender; }

    template <EventType Event>
    bool Is() const {
        return m_id == EventId<Event>();
    }

    /// Throws if the event is of another class.
    template <EventType Event>
    const Event& As() const;

private:
    template <class Event>
    class Holding;

    explicit AppEventArgs(int id) : m_id(id) {}

    int m_id;
    const void* m_sender = nullptr;
};

/// Takes the `AppEventArgs`, or nothing.
using EventHandler = LenientAction<const AppEventArgs&>;

/// Takes the event itself, its `AppEventArgs`, or nothing.
template <class Event>
using EventHandlerOf = LenientAction<const AppEventArgs&, Event>;

template <class Event>
class AppEventArgs::Holding final : public AppEventArgs {
public:
    Holding() : AppEventArgs(EventId<Event>()) {}
    void Clear() override { event = {}; }

    Event event{};
};

template <EventType Event>
Pooled<AppEventArgs> AppEventArgs::Create(Event event, const void* sender) {
    auto* envelope =
        static_cast<Holding<Event>*>(ReferencePool::Acquire(ReferenceType::Of<Holding<Event>>()).release());
    Pooled<AppEventArgs> owner(envelope);
    envelope->event = std::move(event);
    owner->m_sender = sender;
    return owner;
}

template <EventType Event>
const Event& AppEventArgs::As() const {
    if (!Is<Event>())
        throw std::bad_cast();
    return static_cast<const Holding<Event>*>(this)->event;
}

} // namespace sorrelwick
