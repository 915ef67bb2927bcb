/*
 * Exercises a linked list, a multi-dictionary that hands out ranges of such a list, a multi-map
 * and a binary heap, mainly at their edges: removal in mid-walk, reuse of what was removed, empty
 * containers and growth. The first three tests fill a container of their own, while the heap tests
 * share a fixture of 200 scored elements, which a heap refers to by pointer. Steps build on the
 * state left by earlier ones, so moving a line changes the counts expected later.
 */
#include "kernel/container/BinaryHeap.h"
#include "kernel/container/FrameworkMultiDictionary.h"
#include "kernel/container/UnOrderMultiMap.h"
#include "support/kernel/KernelFixture.h"

#include <gmock/gmock.h>

#include <set>

namespace sorrelwick::test {
namespace {

using ::testing::ElementsAre;

template <class Range>
std::string Joined(const Range& range) {
    std::string text;
    for (const char value : range)
        text += value;
    return text;
}

TEST(LinkedList, LinksAnywhereAndReusesItsOldestRemovedNode) {
    FrameworkLinkedList<char> list;
    EXPECT_EQ(ErrorOf([&] { list.RemoveFirst(); }), "First is invalid.");
    EXPECT_EQ(ErrorOf([&] { list.RemoveLast(); }), "Last is invalid.");

    auto* b = list.AddLast('b');
    list.AddFirst('a');
    auto* last = list.AddAfter(b, 'a');
    list.AddBefore(last, std::make_unique<LinkedListNode<char>>('c'));
    EXPECT_EQ(Joined(list), "abca");
    EXPECT_EQ(list.FindLast('a'), last);

    // Takes the node `last` out of "abca", then the first 'a', so two nodes wait for reuse. `last`
    // went first, and it is the one that AddFirst must hand back below.
    list.RemoveLast();
    EXPECT_TRUE(list.Remove('a'));
    EXPECT_FALSE(list.Remove('a'));
    EXPECT_EQ(list.CachedNodeCount(), 2);
    EXPECT_EQ(list.AddFirst('z'), last);
    EXPECT_EQ(Joined(list), "zbc");

    FrameworkLinkedList<char> other;
    // The node b belongs to `list`, so another list has to refuse it.
    EXPECT_THROW(other.Remove(b), std::invalid_argument);
}

TEST(MultiDictionary, KeepsEachKeysRunThroughRemovalsInMidWalk) {
    FrameworkMultiDictionary<int, char> map;
    for (const auto& [key, value] : {std::pair{1, 'a'}, {2, 'x'}, {1, 'b'}, {1, 'c'}, {2, 'y'}, {3, 'q'}})
        map.Add(key, value);
    EXPECT_TRUE(map.Remove(1, 'b'));
    // 'x' exists, but under key 2, so a removal under key 1 must not find it.
    EXPECT_FALSE(map.Remove(1, 'x'));

    std::string visited;
    for (const char value : map[1]) {
        visited += value;
        // Removes the very value that the walk stands on; the walk must still reach 'c'. The last
        // removal takes key 1 away altogether.
        map.Remove(1, value);
    }
    EXPECT_EQ(visited, "ac");
    EXPECT_FALSE(map[1].IsValid());
    EXPECT_EQ(map[1].Count(), 0);

    EXPECT_TRUE(map.RemoveAll(3));
    // Counts keys, not values: key 2 alone is left, with two values.
    EXPECT_EQ(map.Count(), 1);
    EXPECT_EQ(Joined(map[2]), "xy");
    EXPECT_EQ(ErrorOf([&] { FrameworkLinkedListRange<char>(map[2].First(), map[2].First()); }),
              "Range is invalid.");
}

TEST(MultiMap, DropsEmptiedKeysAndCachesALimitedNumberOfLists) {
    UnOrderMultiMap<int, int> map;
    for (int key = 0; key < 150; ++key)
        map.Add(key, key + 1);
    map.Add(0, 9);
    EXPECT_THAT(map.GetAll(0), ElementsAre(1, 9));

    for (int key = 0; key < 150; ++key)
        EXPECT_TRUE(map.Remove(key, key + 1));
    // Key 0 had a second value, 9, so it is the one key that outlives the loop.
    EXPECT_EQ(map.Count(), 1);
    EXPECT_EQ(map.GetOne(0), 9);
    EXPECT_EQ(map.GetOne(1), 0);
    // 149 keys were emptied, but only 101 of their lists are kept for reuse.
    EXPECT_EQ(map.CachedListCount(), 101);

    map.Add(1, 5);
    // Whichever list key 1 gets now, no value of an earlier owner may show in it.
    EXPECT_THAT(*map[1], ElementsAre(5));
    map.Clear();
    EXPECT_THROW(map.First(), std::out_of_range);
}

struct Heaps : ::testing::Test {
    using Heap = BinaryHeap<IBinaryHeapElement>;

    Heaps() {
        for (int i = 0; i < 200; ++i) {
            // 73 and 101 share no factor, so 200 elements cover every score from 0 to 100 and
            // repeat nearly all of them. The order thus starts out mixed and full of ties.
            elements[i].sortScore = i * 73 % 101;
            pointers.push_back(&elements[i]);
        }
    }

    static std::vector<double> Drain(Heap& heap) {
        std::vector<double> scores;
        while (const auto* top = heap.Pop())
            scores.push_back(top->sortScore);
        return scores;
    }

    IBinaryHeapElement elements[200];
    std::vector<IBinaryHeapElement*> pointers;
};

TEST_F(Heaps, StayOrderedThroughRemovalsAndChangesOfScore) {
    Heap heap(pointers, eBinaryHeapSortMode::kMax);
    EXPECT_EQ(heap.Top()->sortScore, 100);
    heap.Sort(eBinaryHeapSortMode::kMin);

    std::vector<double> expected;
    for (int i = 0; i < 200; ++i) {
        if (i % 3 == 0) {
            // Read at the moment of removal, since each earlier removal or rebuild may have moved
            // the element.
            heap.RemoveAt(elements[i].heapIndex);
            continue;
        }
        // Changes the score behind the heap's back, to between -20 and 129; the rebuild on the
        // next line restores the order.
        expected.push_back(elements[i].sortScore = i * 31 % 150 - 20);
        elements[i].RebuildHeap(heap);
    }
    // Index 0 is outside too, as the heap counts its elements from 1. The comparison at the end
    // also proves that these calls changed nothing.
    for (const int outside : {-1, 0, 500}) {
        heap.RemoveAt(outside);
        heap.RebuildAtIndex(outside);
        EXPECT_EQ(heap.GetElement(outside), nullptr);
    }
    std::ranges::sort(expected);
    EXPECT_EQ(Drain(heap), expected);
}

TEST_F(Heaps, GrowFromAnySize) {
    Heap heap(0, eBinaryHeapSortMode::kMin);
    heap.Insert(pointers[0]);
    EXPECT_EQ(heap.Top(), pointers[0]);
    EXPECT_THROW(heap.Insert(nullptr), std::invalid_argument);

    heap.Clear();
    std::set<int> capacities;
    for (auto* element : pointers) {
        heap.Insert(element);
        capacities.insert(heap.Capacity());
    }
    // From 10 on, each capacity is 1.6 times the last, rounded to the nearest: 16 gives 25.6, so
    // 26, and 42 gives 67.2, so 67. It ends at 274 because 171 is too small for 200 elements.
    EXPECT_THAT(capacities, ElementsAre(10, 16, 26, 42, 67, 107, 171, 274));
    EXPECT_TRUE(std::ranges::is_sorted(Drain(heap)));
}

} // namespace
} // namespace sorrelwick::test
