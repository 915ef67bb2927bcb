#pragma once

#include "kernel/event/AppEventArgs.h"
#include "kernel/module/FrameworkBoot.h"

namespace sorrelwick {

/// The event bus, reached as `FrameworkBoot::Event()`.
///
///     struct CoinsWonEventArgs { int coins = 0; };
///
///     bus.Subscribe<CoinsWonEventArgs>({this, &Purse::OnCoinsWon});
///     bus.Fire<CoinsWonEventArgs>(30);        // or bus.Fire(CoinsWonEventArgs{.coins = 30})
///     bus.Unsubscribe<CoinsWonEventArgs>({this, &Purse::OnCoinsWon});
///
/// Handlers run in the order they subscribed, and leave by themselves when their owner is gone. `Fire` may be
/// called on any thread; the rest belongs to the main thread.
class IEventManager {
public:
    virtual ~IEventManager() = default;

    /// Queues the event for the module's next update, or for the one that is running.
    template <EventType Event, class... Fields>
    void Fire(Fields&&... fields) {
        Fire(AppEventArgs::Create(Event{std::forward<Fields>(fields)...}));
    }
    template <EventType Event>
    void Fire(Event event) {
        Fire(AppEventArgs::Create(std::move(event)));
    }
    virtual void Fire(Pooled<AppEventArgs> e) = 0;

    /// Delivers the event before it returns.
    template <EventType Event, class... Fields>
    void FireNow(Fields&&... fields) {
        FireNow(AppEventArgs::Create(Event{std::forward<Fields>(fields)...}));
    }
    template <EventType Event>
    void FireNow(Event event) {
        FireNow(AppEventArgs::Create(std::move(event)));
    }
    virtual void FireNow(Pooled<AppEventArgs> e) = 0;

    /// Throws if the handler is subscribed already.
    template <EventType Event>
    void Subscribe(const EventHandlerOf<Event>& handler) {
        Subscribe(EventId<Event>(), handler);
    }
    virtual void Subscribe(int id, const EventHandler& handler) = 0;

    /// Throws if the handler is not subscribed.
    template <EventType Event>
    void Unsubscribe(const EventHandlerOf<Event>& handler) {
        Unsubscribe(EventId<Event>(), handler);
    }
    virtual void Unsubscribe(int id, const EventHandler& handler) = 0;

    /// Whether the handler is subscribed.
    template <EventType Event>
    bool Check(const EventHandlerOf<Event>& handler) const {
        return Check(EventId<Event>(), handler);
    }
    virtual bool Check(int id, const EventHandler& handler) const = 0;

    /// Hears the events that have no handler.
    virtual void SetDefaultHandler(EventHandler handler) = 0;

    /// The number of handlers of an id.
    virtual int Count(int id) const = 0;
    /// The number of ids that have a handler.
    virtual int EventHandlerCount() const = 0;
    /// The number of queued events.
    virtual int EventCount() const = 0;
};

} // namespace sorrelwick
