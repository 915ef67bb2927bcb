/*
 * Checks the reference, object, heap object and list pools by their counters, by the addresses
 * they hand out and by the hooks they call. Counts are absolute and OnlyInfo expects a single
 * pooled type, so the tests need a run that starts with empty pools. Pooled pointers give their
 * object back when reset or destroyed, which is how most references return here.
 */
#include "kernel/FrameworkException.h"
#include "kernel/pool/ListPool.h"
#include "kernel/pool/ObjectPoolObserver.h"
#include "kernel/pool/ReferencePool.h"
#include "platform/scene/SceneObject.h"
#include "support/kernel/KernelFixture.h"

#include <gmock/gmock.h>

#include <thread>

namespace sorrelwick::test {
namespace {

struct Note final : IReference {
    void Clear() override {
        value = 0;
        // Releases the inner note while the outer one is being released, so the pool must allow a
        // release from inside Clear.
        attachment.reset();
    }

    int value = 0;
    Pooled<Note> attachment;
};

ReferencePoolInfo OnlyInfo() {
    const auto infos = ReferencePool::GetAllReferencePoolInfos();
    EXPECT_EQ(infos.size(), 1u);
    return infos.at(0);
}

using References = RunFixture;

TEST_F(References, ComeBackClearedOldestFirstWhateverPointerHeldThem) {
    Pooled<Note> outer = ReferencePool::Acquire<Note>();
    outer->value = 1;
    outer->attachment = ReferencePool::Acquire<Note>();
    // The inner note comes first because clearing the outer one returns it before the outer one
    // joins the free list.
    const Note* const addresses[] = {outer->attachment.get(), outer.get()};
    // Releases through the base type, and the object must still go back to the pool of Note.
    Pooled<IReference>(std::move(outer)).reset();

    const auto first = ReferencePool::Acquire<Note>();
    const auto second = ReferencePool::Acquire<Note>();
    EXPECT_EQ(first.get(), addresses[0]);
    EXPECT_EQ(second.get(), addresses[1]);
    EXPECT_EQ(second->value, 0);
    EXPECT_EQ(OnlyInfo().addReferenceCount, 2);
}

TEST_F(References, AreCountedAndMayOutliveClearAll) {
    ReferencePool::Add<Note>(4);
    auto held = ReferencePool::Acquire<Note>();
    // Of the four added, one is held, so a request for ten removes the three that are free.
    ReferencePool::Remove<Note>(10);
    EXPECT_EQ(OnlyInfo().removeReferenceCount, 3);
    EXPECT_EQ(OnlyInfo().usingReferenceCount, 1);

    ReferencePool::ClearAll();
    EXPECT_EQ(ReferencePool::Count(), 0);
    // The pool has been dropped by now, so this release has to set it up again.
    held.reset();
    EXPECT_EQ(OnlyInfo().unusedReferenceCount, 1);
}

TEST_F(References, ABadReleaseNeverCorruptsTheFreeList) {
    EXPECT_EQ(ErrorOf<FrameworkException>([] { ReferencePool::Release(nullptr); }), "Reference is invalid.");

    // Takes the raw pointer out of its handle, so that it can be released by hand more than once.
    Note* note = ReferencePool::Acquire<Note>().release();
    ReferencePool::Release(note);
    // Without the strict check a second release is ignored. Listing the note twice would hand one
    // object to two users.
    ReferencePool::Release(note);
    ReferencePool::SetEnableStrictCheck(true);
    EXPECT_EQ(ErrorOf([&] { ReferencePool::Release(note); }), "The reference has been released.");
    EXPECT_EQ(OnlyInfo().unusedReferenceCount, 1);
}

using ReferenceThreads = RunFixture;

TEST_F(ReferenceThreads, NoObjectIsHandedToTwoThreads) {
    std::vector<std::jthread> threads;
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([] {
            for (int round = 0; round < 2000; ++round) {
                const auto note = ReferencePool::Acquire<Note>();
                // A note is cleared on its way back, so a value other than 0 would mean that
                // another thread holds the same one.
                EXPECT_EQ(note->value++, 0);
            }
        });
    }
    // Destroying the threads joins them, so the counts are final: 4 times 2000 releases, and no
    // more notes than threads holding one.
    threads.clear();
    EXPECT_EQ(OnlyInfo().releaseReferenceCount, 8000);
    EXPECT_LE(OnlyInfo().addReferenceCount, 4);
}

struct Chip final : ICacheAble {
    void OnCacheReset() override { ++resets; }
    int resets = 0;
};

using ObjectPools = RunFixture;

TEST_F(ObjectPools, LimitCreationButStillHandOutTheLatestRecycled) {
    auto& pool = ObjectPool<Chip>::Instance();
    pool.SetMaxCreateCount(2);
    auto first = pool.Spawn();
    auto second = pool.Spawn();
    EXPECT_EQ(pool.Spawn(), nullptr);

    // The last object recycled is the first handed out, the reverse of ReferencePool. The limit of
    // two is already used up, but it applies to creation alone.
    const Chip* latest = second.get();
    EXPECT_TRUE(pool.Recycle(std::move(first)));
    EXPECT_TRUE(pool.Recycle(std::move(second)));
    const auto again = pool.Spawn();
    EXPECT_EQ(again.get(), latest);
    EXPECT_EQ(again->resets, 1);
    EXPECT_FALSE(again->CacheFlag());
}

TEST_F(ObjectPools, KeepToTheirCacheLimit) {
    auto& pool = ObjectPool<Chip>::Instance();
    auto& observer = SceneObject::Create("Observer").AddComponent<ObjectPoolObserver>();
    // Ten objects are asked for under a limit of five, so five are kept and the pool is full for
    // the Recycle below.
    pool.Init(5, 10);
    observer.AddPool("chips", pool);
    EXPECT_FALSE(pool.Recycle(std::make_unique<Chip>()));

    pool.SetMaxCacheCount(3);
    // Rows keep the count from the last refresh, although the pool has already been cut to three.
    EXPECT_EQ(observer.Rows().at(0).count, 5);
    observer.Refresh();
    EXPECT_EQ(observer.Rows().at(0).count, 3);

    // A limit of 0 means no limit here, so all ten stay.
    pool.Init(0, 10);
    EXPECT_EQ(pool.CurrentCount(), 10);
}

TEST_F(ObjectPools, HeapItemsHearTheirHooksAndListsComeBackEmpty) {
    struct Traced final : IHeapObjectInterface {
        void OnInit() override { trace += "init "; }
        void OnPop() override { trace += "pop "; }
        void OnPush() override { trace += "push "; }
        std::string trace;
    };
    HeapObjectPool<Traced>::PutObject(HeapObjectPool<Traced>::GetObject());
    // The second round gives the same object: init is not repeated, pop is.
    EXPECT_EQ(HeapObjectPool<Traced>::GetObject()->trace, "init pop push pop ");

    // A list made elsewhere is accepted too. Its 50 elements are dropped, but their memory is kept
    // for the next user.
    ListPool<int>::Recycle(std::make_unique<std::vector<int>>(50));
    const auto list = ListPool<int>::Spawn();
    EXPECT_TRUE(list->empty());
    EXPECT_GE(list->capacity(), 50u);
}

} // namespace
} // namespace sorrelwick::test
