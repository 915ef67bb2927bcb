/*
 * Links values through nodes that stay at their address while they are in the list. An addition
 * takes a node from the cache or makes one, and Link puts it in; Remove takes it out, and Cache
 * queues it for a later addition. The list owns its linked and cached nodes, so callers must not
 * delete the pointers they get. T must be default-constructible, as removal leaves a fresh T() in
 * the node.
 */
#pragma once

#include "kernel/FrameworkException.h"

#include <memory>
#include <utility>

namespace sorrelwick {

template <class T>
class FrameworkLinkedList;

/// A link of a `FrameworkLinkedList`. One that has been removed must not be used again.
template <class T>
class LinkedListNode {
public:
    /// Walks the values. It looks ahead, so the node it is on may be removed.
    class Iterator {
    public:
        Iterator(LinkedListNode* node, const LinkedListNode* end) : m_end(end) { MoveTo(node); }

        T& operator*() const { return m_node->value; }
        Iterator& operator++() {
            MoveTo(m_following);
            return *this;
        }
        bool operator==(const Iterator& other) const { return m_node == other.m_node; }

    private:
        // Turns the stop node into null, so a walk of the whole list and one that stops earlier
        // share the same end. The next link is read now because Remove clears it; that covers the
        // current node only, so the following one must stay in the list.
        void MoveTo(LinkedListNode* node) {
            m_node = node == m_end ? nullptr : node;
            m_following = m_node ? m_node->m_next : nullptr;
        }

        const LinkedListNode* m_end;
        LinkedListNode* m_node = nullptr;
        LinkedListNode* m_following = nullptr;
    };

    explicit LinkedListNode(T initial = {}) : value(std::move(initial)) {}

    LinkedListNode* Previous() const { return m_previous; }
    LinkedListNode* Next() const { return m_next; }

    T value;

private:
    friend class FrameworkLinkedList<T>;

    LinkedListNode* m_previous = nullptr;
    LinkedListNode* m_next = nullptr;
    // The list in which the node is linked; null while it is cached or not yet added. Own relies
    // on it to tell foreign nodes without a search.
    const FrameworkLinkedList<T>* m_list = nullptr;
};

/// A doubly linked list that keeps its removed nodes for reuse, so that once warm it allocates nothing.
template <class T>
class FrameworkLinkedList {
public:
    using Node = LinkedListNode<T>;

    FrameworkLinkedList() = default;
    FrameworkLinkedList(const FrameworkLinkedList&) = delete;
    FrameworkLinkedList& operator=(const FrameworkLinkedList&) = delete;
    ~FrameworkLinkedList() {
        // Clear only moves the nodes to the cache, so the cache must be emptied after it for them
        // to be freed.
        Clear();
        ClearCachedNodes();
    }

    int Count() const { return m_count; }
    int CachedNodeCount() const { return m_cachedCount; }
    Node* First() const { return m_first; }
    Node* Last() const { return m_last; }

    typename Node::Iterator begin() const { return {m_first, nullptr}; }
    typename Node::Iterator end() const { return {nullptr, nullptr}; }

    Node* AddFirst(T value) { return AddFirst(Acquire(std::move(value))); }
    Node* AddLast(T value) { return AddLast(Acquire(std::move(value))); }
    Node* AddBefore(Node* node, T value) { return AddBefore(node, Acquire(std::move(value))); }
    Node* AddAfter(Node* node, T value) { return AddAfter(node, Acquire(std::move(value))); }
    void Add(T value) { AddLast(std::move(value)); }

    /// The same with a node that the caller has made.
    Node* AddFirst(std::unique_ptr<Node> added) { return Link(std::move(added), m_first); }
    Node* AddLast(std::unique_ptr<Node> added) { return Link(std::move(added), nullptr); }
    // Own throws for a null or foreign node before any link changes, and the added node is then
    // freed by its unique_ptr.
    Node* AddBefore(Node* node, std::unique_ptr<Node> added) { return Link(std::move(added), Own(node)); }
    Node* AddAfter(Node* node, std::unique_ptr<Node> added) {
        return Link(std::move(added), Own(node)->m_next);
    }

    Node* Find(const T& value) const { return Search(value, m_first, &Node::m_next); }
    Node* FindLast(const T& value) const { return Search(value, m_last, &Node::m_previous); }
    bool Contains(const T& value) const { return Find(value) != nullptr; }

    template <class Output>
    void CopyTo(Output output) const {
        for (const T& value : *this)
            *output++ = value;
    }

    bool Remove(const T& value) {
        Node* node = Find(value);
        if (node)
            Remove(node);
        return node != nullptr;
    }

    // Points each neighbour past the node, or the list's own end where there is no neighbour.
    // Taking B from A, B, C joins A and C; taking A makes B the first, with no previous node.
    void Remove(Node* node) {
        Own(node);
        (node->m_previous ? node->m_previous->m_next : m_first) = node->m_next;
        (node->m_next ? node->m_next->m_previous : m_last) = node->m_previous;
        --m_count;
        // Destroyed last, when the list is whole again: its destructor may come back here.
        [[maybe_unused]] const T removed = std::exchange(node->value, T());
        Cache(node);
    }

    void RemoveFirst() {
        if (!m_first)
            throw FrameworkException("First is invalid.");
        Remove(m_first);
    }

    void RemoveLast() {
        if (!m_last)
            throw FrameworkException("Last is invalid.");
        Remove(m_last);
    }

    void Clear() {
        // The first node is looked up anew each time, so values that a destructor adds on the way
        // are removed too.
        while (m_first)
            Remove(m_first);
    }

    void ClearCachedNodes() {
        while (m_oldestCached)
            TakeCached();
    }

private:
    Node* Own(Node* node) const {
        if (!node || node->m_list != this)
            throw std::invalid_argument("The node does not belong to this list.");
        return node;
    }

    // The direction is the link to follow, m_next or m_previous, so one loop serves both searches.
    // Gives null when nothing is equal.
    static Node* Search(const T& value, Node* node, Node* Node::*direction) {
        while (node && !(node->value == value))
            node = node->*direction;
        return node;
    }

    // Puts the node in front of `before`, or at the end when that is null. The exchange makes the
    // node its successor's previous one, or the last, and hands back the old neighbour. For X
    // before B in A, B, X gets A as previous and A gets X as next; in an empty list X becomes both
    // first and last.
    Node* Link(std::unique_ptr<Node> added, Node* before) {
        Node* node = added.release();
        node->m_list = this;
        node->m_next = before;
        node->m_previous = std::exchange(before ? before->m_previous : m_last, node);
        (node->m_previous ? node->m_previous->m_next : m_first) = node;
        ++m_count;
        return node;
    }

    std::unique_ptr<Node> Acquire(T value) {
        std::unique_ptr<Node> node = m_oldestCached ? TakeCached() : std::make_unique<Node>();
        node->value = std::move(value);
        return node;
    }

    // The newest cached node is read only while there is an oldest one, so its pointer may be
    // stale once the cache has run empty.
    void Cache(Node* node) {
        node->m_list = nullptr;
        node->m_previous = node->m_next = nullptr;
        (m_oldestCached ? m_newestCached->m_next : m_oldestCached) = node;
        m_newestCached = node;
        ++m_cachedCount;
    }

    // Call it only with a node in the cache. The node keeps its old next link, which Link
    // overwrites.
    std::unique_ptr<Node> TakeCached() {
        --m_cachedCount;
        return std::unique_ptr<Node>(std::exchange(m_oldestCached, m_oldestCached->m_next));
    }

    Node* m_first = nullptr;
    Node* m_last = nullptr;
    Node* m_oldestCached = nullptr;
    Node* m_newestCached = nullptr;
    int m_count = 0;
    int m_cachedCount = 0;
};

} // namespace sorrelwick
