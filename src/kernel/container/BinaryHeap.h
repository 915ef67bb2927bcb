#pragma once

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>
#include <vector>

namespace sorrelwick {

/// Whether the lowest or the highest score is on top.
enum class eBinaryHeapSortMode { kMin, kMax };
/// Whether many elements are inserted one by one, or appended and then ordered together.
enum class eBinaryHeapBuildMode { kNLog = 1, kN };

/// Base of the elements of a `BinaryHeap`.
struct IBinaryHeapElement {
    /// Call it after changing the score.
    template <class Heap>
    void RebuildHeap(Heap& heap) const {
        heap.RebuildAtIndex(heapIndex);
    }

    double sortScore = 0;
    /// The element's slot, kept by the heap.
    int heapIndex = 0;
};

/// A priority queue of `IBinaryHeapElement`s that it does not own. Slots count from 1, the top; a slot out of
/// range is ignored. Equal scores come out in no particular order.
template <class T>
class BinaryHeap {
public:
    BinaryHeap(int minSize, eBinaryHeapSortMode sortMode) : m_slots(minSize), m_sortMode(sortMode) {}
    BinaryHeap(std::span<T* const> elements, eBinaryHeapSortMode sortMode) : m_sortMode(sortMode) {
        Insert(elements, eBinaryHeapBuildMode::kN);
    }

    bool HasValue() const { return m_count > 0; }
    int Capacity() const { return static_cast<int>(m_slots.size()); }
    T* Top() const { return GetElement(1); }
    T* GetElement(int index) const { return index >= 1 && index <= m_count ? m_slots[index] : nullptr; }

    void Insert(T* element) {
        Append(element);
        SiftUp(m_count);
    }

    void Insert(std::span<T* const> elements, eBinaryHeapBuildMode buildMode) {
        Reserve(m_count + elements.size() + 1);
        for (T* element : elements)
            buildMode == eBinaryHeapBuildMode::kN ? Append(element) : Insert(element);
        if (buildMode == eBinaryHeapBuildMode::kN)
            RebuildAll();
    }

    T* Pop() {
        T* top = Top();
        RemoveAt(1);
        return top;
    }

    void RemoveAt(int index) {
        if (!GetElement(index))
            return;
        m_slots[index] = m_slots[m_count--];
        RebuildAtIndex(index);
    }

    /// Restores the order around an element whose score has changed.
    void RebuildAtIndex(int index) {
        if (!GetElement(index))
            return;
        if (index > 1 && IsBefore(m_slots[index], m_slots[index / 2]))
            SiftUp(index);
        else
            SiftDown(index);
    }

    void Sort(eBinaryHeapSortMode sortMode) {
        if (m_sortMode == sortMode)
            return;
        m_sortMode = sortMode;
        RebuildAll();
    }

    void Clear() {
        m_slots = std::vector<T*>(SlotsWhenCleared);
        m_count = 0;
    }

private:
    static constexpr std::size_t SlotsWhenCleared = 10;
    static constexpr std::size_t MaxSlots = 1 << 30;
    static constexpr double GrowthFactor = 1.6;

    bool IsBefore(const T* a, const T* b) const {
        return m_sortMode == eBinaryHeapSortMode::kMin ? a->sortScore < b->sortScore
                                                       : a->sortScore > b->sortScore;
    }

    void Place(T* element, int index) {
        m_slots[index] = element;
        element->heapIndex = index;
    }

    void Append(T* element) {
        if (!element)
            throw std::invalid_argument("BinaryHeap Not Support Insert Null Object");
        if (m_count + 1 >= Capacity())
            Reserve(std::max<std::size_t>(m_slots.size() + 4, std::llrint(Capacity() * GrowthFactor)));
        Place(element, ++m_count);
    }

    void Reserve(std::size_t slots) {
        if (slots > MaxSlots)
            throw std::length_error("A BinaryHeap cannot grow beyond 2^30 slots.");
        m_slots.resize(std::max(slots, m_slots.size()));
    }

    void SiftUp(int index) {
        T* element = m_slots[index];
        for (; index > 1 && IsBefore(element, m_slots[index / 2]); index /= 2)
            Place(m_slots[index / 2], index);
        Place(element, index);
    }

    void SiftDown(int index) {
        T* element = m_slots[index];
        for (int child = 2 * index; child <= m_count; index = child, child *= 2) {
            if (child < m_count && IsBefore(m_slots[child + 1], m_slots[child]))
                ++child;
            if (!IsBefore(m_slots[child], element))
                break;
            Place(m_slots[child], index);
        }
        Place(element, index);
    }

    void RebuildAll() {
        for (int index = m_count / 2; index >= 1; --index)
            SiftDown(index);
    }

    std::vector<T*> m_slots;
    int m_count = 0;
    eBinaryHeapSortMode m_sortMode;
};

} // namespace sorrelwick
