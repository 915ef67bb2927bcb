#pragma once

#include "kernel/container/FrameworkMultiDictionary.h"
#include "kernel/event/IEventManager.h"

#include <mutex>

namespace sorrelwick {

/// What an `EventPool` puts up with; anything else throws.
struct EventPoolMode {
    bool allowNoHandler = false;
    bool allowMultiHandler = false;
    bool allowDuplicateHandler = false;
};

/// The workings of an event bus: the handlers of each id, and the queue of fired events.
class EventPool : public IEventManager {
public:
    explicit EventPool(EventPoolMode mode) : m_mode(mode) {}

    using IEventManager::Check, IEventManager::Fire, IEventManager::FireNow, IEventManager::Subscribe,
        IEventManager::Unsubscribe;

    void Fire(Pooled<AppEventArgs> e) override;
    void FireNow(Pooled<AppEventArgs> e) override;

    void Subscribe(int id, const EventHandler& handler) override;
    void Unsubscribe(int id, const EventHandler& handler) override;
    bool Check(int id, const EventHandler& handler) const override;
    void SetDefaultHandler(EventHandler handler) override { m_defaultHandler = std::move(handler); }

    int Count(int id) const override;
    int EventHandlerCount() const override;
    int EventCount() const override { return m_queuedCount.load(std::memory_order_acquire); }

    /// Delivers events until none is queued. If a handler throws, the events behind its own stay queued.
    void DeliverQueued();
    /// Drops the queued events.
    void Clear();
    /// Drops the handlers too.
    void Reset();

private:
    using Node = LinkedListNode<EventHandler>;

    /// A delivery under way. They nest when a handler fires an event at once.
    struct Delivery {
        Node* next;
        Delivery* outer;
    };

    Pooled<AppEventArgs> TakeQueued();
    /// False when there was nobody to call.
    bool CallHandlers(const AppEventArgs& e);
    void RemoveHandler(int id, Node* node);
    void RemoveOrphans(int id);

    EventPoolMode m_mode;
    FrameworkMultiDictionary<int, EventHandler> m_handlers;
    EventHandler m_defaultHandler;
    Delivery* m_innermostDelivery = nullptr;

    /// Guards the queue alone: handlers run outside it.
    std::mutex m_queueMutex;
    FrameworkLinkedList<Pooled<AppEventArgs>> m_queue;
    std::atomic<int> m_queuedCount = 0;
};

} // namespace sorrelwick
