#pragma once

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace sorrelwick {

/// Many values for each key, in the order they were added, as a map of lists. No list is empty: emptied ones
/// are kept aside, up to a limit, for the next new keys.
template <class Key, class Value>
class UnOrderMultiMap {
public:
    using List = std::vector<Value>;

    static constexpr int MaxCachedLists = 101;

    /// The number of keys.
    int Count() const { return static_cast<int>(m_lists.size()); }
    int CachedListCount() const { return static_cast<int>(m_cachedLists.size()); }
    const std::unordered_map<Key, List>& GetDictionary() const { return m_lists; }

    const std::pair<const Key, List>& First() const {
        if (m_lists.empty())
            throw std::out_of_range("The map is empty.");
        return *m_lists.begin();
    }

    /// Null for a key that has no values.
    const List* operator[](const Key& key) const {
        const auto found = m_lists.find(key);
        return found == m_lists.end() ? nullptr : &found->second;
    }
    List GetAll(const Key& key) const { return ContainsKey(key) ? m_lists.at(key) : List(); }
    /// The key's first value, or the default.
    Value GetOne(const Key& key) const { return ContainsKey(key) ? m_lists.at(key).front() : Value(); }

    bool ContainsKey(const Key& key) const { return m_lists.contains(key); }
    bool Contains(const Key& key, const Value& value) const {
        const List* list = (*this)[key];
        return list && std::find(list->begin(), list->end(), value) != list->end();
    }

    void Add(const Key& key, Value value) {
        const auto [entry, isNew] = m_lists.try_emplace(key);
        if (isNew && !m_cachedLists.empty()) {
            entry->second = std::move(m_cachedLists.front());
            m_cachedLists.pop_front();
        }
        entry->second.push_back(std::move(value));
    }

    /// Removes the first equal value.
    bool Remove(const Key& key, const Value& value) {
        if (!Contains(key, value))
            return false;
        List& list = m_lists.at(key);
        list.erase(std::find(list.begin(), list.end(), value));
        if (list.empty())
            Remove(key);
        return true;
    }

    bool Remove(const Key& key) {
        auto entry = m_lists.extract(key);
        if (entry)
            Recycle(entry.mapped());
        return !entry.empty();
    }

    void Clear() {
        for (auto& [key, list] : m_lists)
            Recycle(list);
        m_lists.clear();
    }

private:
    void Recycle(List& list) {
        list.clear();
        if (CachedListCount() < MaxCachedLists)
            m_cachedLists.push_back(std::move(list));
    }

    std::unordered_map<Key, List> m_lists;
    std::deque<List> m_cachedLists;
};

} // namespace sorrelwick
