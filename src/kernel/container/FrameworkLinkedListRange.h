#pragma once

#include "kernel/container/FrameworkLinkedList.h"

namespace sorrelwick {

/// A run of nodes, from the first up to but without the terminal. The default range is invalid and empty.
template <class T>
class FrameworkLinkedListRange {
public:
    using Node = LinkedListNode<T>;

    FrameworkLinkedListRange() = default;
    FrameworkLinkedListRange(Node* first, Node* terminal) : m_first(first), m_terminal(terminal) {
        if (!IsValid())
            throw FrameworkException("Range is invalid.");
    }

    bool IsValid() const { return m_first && m_terminal && m_first != m_terminal; }
    Node* First() const { return m_first; }
    Node* Terminal() const { return m_terminal; }
    /// The node after one of the range; null at the range's end.
    Node* After(const Node* node) const { return node->Next() == m_terminal ? nullptr : node->Next(); }

    typename Node::Iterator begin() const { return {m_first, m_terminal}; }
    typename Node::Iterator end() const { return {nullptr, nullptr}; }

    int Count() const {
        int count = 0;
        for (const Node* node = m_first; node; node = After(node))
            ++count;
        return count;
    }

    Node* Find(const T& value) const {
        Node* node = m_first;
        while (node && !(node->value == value))
            node = After(node);
        return node;
    }
    bool Contains(const T& value) const { return Find(value) != nullptr; }

private:
    Node* m_first = nullptr;
    Node* m_terminal = nullptr;
};

} // namespace sorrelwick
