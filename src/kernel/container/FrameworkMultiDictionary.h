#pragma once

#include "kernel/container/FrameworkLinkedListRange.h"

#include <optional>
#include <unordered_map>

namespace sorrelwick {

/// Many values for each key, in the order they were added. All share one linked list, in which each key has a
/// run closed by a terminal node, so values can come and go while a run is being walked.
template <class Key, class Value>
class FrameworkMultiDictionary {
public:
    using Range = FrameworkLinkedListRange<Value>;
    using Node = LinkedListNode<Value>;

    /// The number of keys.
    int Count() const { return static_cast<int>(m_ranges.size()); }

    /// Invalid for a key that has no values.
    Range operator[](const Key& key) const {
        const auto found = m_ranges.find(key);
        return found == m_ranges.end() ? Range() : found->second;
    }
    std::optional<Range> TryGetValue(const Key& key) const {
        return Contains(key) ? std::optional((*this)[key]) : std::nullopt;
    }
    bool Contains(const Key& key) const { return m_ranges.contains(key); }
    bool Contains(const Key& key, const Value& value) const { return (*this)[key].Contains(value); }

    /// Pairs of a key and its range.
    auto begin() const { return m_ranges.begin(); }
    auto end() const { return m_ranges.end(); }

    void Add(const Key& key, Value value) {
        if (const Range range = (*this)[key]; range.IsValid()) {
            m_values.AddBefore(range.Terminal(), std::move(value));
        } else {
            Node* first = m_values.AddLast(std::move(value));
            m_ranges.emplace(key, Range(first, m_values.AddLast(Value())));
        }
    }

    /// Removes the first equal value.
    bool Remove(const Key& key, const Value& value) {
        Node* node = (*this)[key].Find(value);
        if (node)
            RemoveNode(key, node);
        return node != nullptr;
    }

    /// `node` is one of the key's range.
    void RemoveNode(const Key& key, Node* node) {
        Range& range = m_ranges.at(key);
        if (node == range.First() && range.After(node)) {
            range = Range(node->Next(), range.Terminal());
        } else if (node == range.First()) {
            m_values.Remove(range.Terminal());
            m_ranges.erase(key);
        }
        m_values.Remove(node);
    }

    bool RemoveAll(const Key& key) {
        const bool wasPresent = Contains(key);
        while (Node* first = (*this)[key].First())
            RemoveNode(key, first);
        return wasPresent;
    }

    void Clear() {
        m_ranges.clear();
        m_values.Clear();
    }

private:
    FrameworkLinkedList<Value> m_values;
    std::unordered_map<Key, Range> m_ranges;
};

} // namespace sorrelwick
