/*
 * Carries events from `Fire` to their handlers. Envelopes enter the queue under the mutex and
 * leave it one at a time, with the lock released before any handler runs, so a handler may fire
 * again without deadlock. Deliveries under way form a stack linked through `m_innermostDelivery`;
 * removing a handler first corrects that stack, so no delivery goes on to a node that is gone.
 * Handlers whose owner has gone are dropped when a delivery or a new subscription meets them.
 */
#include "kernel/event/EventPool.h"

#include "platform/core/ScopeExit.h"

namespace sorrelwick {
namespace {

void RequireEvent(const Pooled<AppEventArgs>& e) {
    if (!e)
        throw FrameworkException("Event is invalid.");
}

void RequireHandler(const EventHandler& handler) {
    // Compares with a default handler because a plain truth test would also reject one whose owner
    // is gone, which `Unsubscribe` accepts quietly.
    if (handler == EventHandler())
        throw FrameworkException("Event handler is invalid.");
}

} // namespace

void EventPool::Fire(Pooled<AppEventArgs> e) {
    RequireEvent(e);
    const std::lock_guard lock(m_queueMutex);
    m_queue.AddLast(std::move(e));
    // Mirrors the queue's size so that `EventCount` can read it without the mutex.
    m_queuedCount.store(m_queue.Count(), std::memory_order_release);
}

void EventPool::FireNow(Pooled<AppEventArgs> e) {
    RequireEvent(e);
    if (CallHandlers(*e))
        return;
    if (m_defaultHandler)
        m_defaultHandler(*e);
    else if (!m_mode.allowNoHandler)
        throw FrameworkException("Event '{0}' not allow no handler.", e->Id());
}

void EventPool::Subscribe(int id, const EventHandler& handler) {
    RequireHandler(handler);
    // Comes before the checks, or a handler whose owner is gone would still fill the only place
    // when multiple handlers are not allowed.
    RemoveOrphans(id);
    if (!m_mode.allowMultiHandler && m_handlers.Contains(id))
        throw FrameworkException("Event '{0}' not allow multi handler.", id);
    if (!m_mode.allowDuplicateHandler && Check(id, handler))
        throw FrameworkException("Event '{0}' not allow duplicate handler.", id);
    m_handlers.Add(id, handler);
}

void EventPool::Unsubscribe(int id, const EventHandler& handler) {
    RequireHandler(handler);
    if (!handler)
        return; // its owner is gone, so it has left already
    Node* node = m_handlers[id].Find(handler);
    if (!node)
        throw FrameworkException("Event '{0}' not exists specified handler ({1}).", id, "EventHandler");
    RemoveHandler(id, node);
}

bool EventPool::Check(int id, const EventHandler& handler) const {
    return handler && m_handlers.Contains(id, handler);
}

int EventPool::Count(int id) const {
    int count = 0;
    // Orphans may still be in the list, so only live handlers count.
    for (const EventHandler& handler : m_handlers[id])
        count += handler ? 1 : 0;
    return count;
}

int EventPool::EventHandlerCount() const {
    int count = 0;
    for (const auto& [id, handlers] : m_handlers)
        count += Count(id) > 0 ? 1 : 0;
    return count;
}

void EventPool::DeliverQueued() {
    while (Pooled<AppEventArgs> e = TakeQueued())
        FireNow(std::move(e));
}

void EventPool::Clear() {
    while (TakeQueued()) {
    }
}

void EventPool::Reset() {
    Clear();
    // Stops each delivery after the handler it is in, as the nodes they would go on to are about
    // to be cleared.
    for (Delivery* delivery = m_innermostDelivery; delivery; delivery = delivery->outer)
        delivery->next = nullptr;
    m_handlers.Clear();
    m_defaultHandler = nullptr;
}

Pooled<AppEventArgs> EventPool::TakeQueued() {
    // Relies on a single consumer: between this check and the lock other threads can only add, so
    // First() has a node.
    if (EventCount() == 0)
        return nullptr;
    const std::lock_guard lock(m_queueMutex);
    Pooled<AppEventArgs> e = std::move(m_queue.First()->value);
    m_queue.RemoveFirst();
    m_queuedCount.store(m_queue.Count(), std::memory_order_release);
    return e;
}

bool EventPool::CallHandlers(const AppEventArgs& e) {
    const auto handlers = m_handlers[e.Id()];
    Delivery delivery{handlers.First(), m_innermostDelivery};
    m_innermostDelivery = &delivery;
    // Unlinks the record even when a handler throws; otherwise the list would point into a dead
    // stack frame.
    const ScopeExit finish([&] { m_innermostDelivery = delivery.outer; });

    // The successor is chosen before each call, so a handler that the last one adds waits for the next event.
    bool hasCalled = false;
    while (Node* node = delivery.next) {
        delivery.next = handlers.After(node);
        if (node->value) {
            hasCalled = true;
            node->value(e);
        } else {
            // An orphan does not count as called, so the default handler can still get the event.
            RemoveHandler(e.Id(), node);
        }
    }
    return hasCalled;
}

void EventPool::RemoveHandler(int id, Node* node) {
    // Must precede the removal, while the node still knows its successor. With A, B and C
    // subscribed and A running, `next` is B; if A unsubscribes B, it becomes C.
    for (Delivery* delivery = m_innermostDelivery; delivery; delivery = delivery->outer)
        if (delivery->next == node)
            delivery->next = m_handlers[id].After(node);
    m_handlers.RemoveNode(id, node);
}

void EventPool::RemoveOrphans(int id) {
    const auto handlers = m_handlers[id];
    // Steps on before the removal, since `node` cannot be asked for its successor afterwards.
    for (Node* next = handlers.First(); next;)
        if (Node* node = std::exchange(next, handlers.After(next)); !node->value)
            RemoveHandler(id, node);
}

} // namespace sorrelwick
