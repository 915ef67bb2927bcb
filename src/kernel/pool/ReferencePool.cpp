/*
 * Keeps released objects in a free-list for each class and hands them out again; `Acquire` makes a
 * new one when the list is empty. `Acquire` and `Release` find the list by the index of the
 * `ReferenceType`, in a `State` that belongs to the current run and whose mutex guards lists and
 * counters. An object leaves inside a `Pooled`, whose deleter brings it back through `Release`.
 * The mutex is not recursive, so constructors, `Clear` and destructors must run while it is not
 * held.
 */
#include "kernel/pool/ReferencePool.h"

#include "kernel/FrameworkException.h"
#include "platform/core/RunState.h"

#include <limits>
#include <mutex>
#include <utility>

namespace sorrelwick {

/// The free objects of one class, chained through the objects themselves, and its counters.
class ReferencePool::Collection {
public:
    Collection() = default;
    Collection(const Collection&) = delete;
    Collection& operator=(const Collection&) = delete;
    ~Collection() {
        while (IReference* reference = Pop())
            delete reference;
    }

    // Appends at the tail, so that `Pop` takes the object that has waited longest. Pushing A and
    // then B leaves `m_oldest` at A, A's `m_nextFree` at B and `m_newest` at B. The object's own
    // `m_nextFree` must be null already, as `Pop` leaves it.
    void Push(IReference* reference) {
        reference->m_isFree = true;
        (m_newest ? m_newest->m_nextFree : m_oldest) = reference;
        m_newest = reference;
        ++info.unusedReferenceCount;
    }

    IReference* Pop() {
        IReference* reference = m_oldest;
        if (!reference)
            return nullptr;
        m_oldest = std::exchange(reference->m_nextFree, nullptr);
        // Otherwise the next `Push` would link through an object already handed out and leave
        // `m_oldest` null, so the list would look empty.
        if (!m_oldest)
            m_newest = nullptr;
        reference->m_isFree = false;
        --info.unusedReferenceCount;
        return reference;
    }

    ReferencePoolInfo info;

private:
    IReference* m_oldest = nullptr;
    IReference* m_newest = nullptr;
};

/// Objects are made, cleared and destroyed outside the lock, so all three may use the pool themselves.
struct ReferencePool::State {
    // The caller holds the mutex. Index 3 on an empty vector grows it to four slots, of which only
    // the last gets a collection. The result stays good when the vector grows, since the slots
    // only point to the collections.
    Collection& CollectionOf(const ReferenceType& type) {
        if (type.index >= collections.size())
            collections.resize(type.index + 1);
        auto& collection = collections[type.index];
        if (!collection) {
            collection = std::make_unique<Collection>();
            collection->info.type = &type.info;
        }
        return *collection;
    }

    /// Destroying a free object may release others.
    ~State() {
        // Each turn takes the whole vector out before destroying it, so whatever is pushed
        // meanwhile lands in a new vector, which the next turn meets.
        while (!collections.empty())
            std::exchange(collections, {});
    }

    std::mutex mutex;
    /// By the index of the type; null for one that has not been seen.
    std::vector<std::unique_ptr<Collection>> collections;
    std::atomic<bool> isStrict = false;
};

// Indices count up from 0 without gaps, which lets them serve as positions in
// `State::collections`.
std::size_t ReferenceType::NextIndex() {
    static std::atomic<std::size_t> count = 0;
    return count++;
}

// A `unique_ptr` does not call its deleter for null, so the null check in `Release` is for direct
// callers.
void ReturnToPool::operator()(IReference* reference) const {
    ReferencePool::Release(reference);
}

Pooled<IReference> ReferencePool::Acquire(const ReferenceType& type) {
    State& state = RunState::Get<State>();
    {
        const std::lock_guard lock(state.mutex);
        Collection& collection = state.CollectionOf(type);
        ++collection.info.usingReferenceCount;
        ++collection.info.acquireReferenceCount;
        if (IReference* reference = collection.Pop())
            return Pooled<IReference>(reference);
        ++collection.info.addReferenceCount;
    }
    return Pooled<IReference>(Create(type));
}

void ReferencePool::Release(IReference* reference) {
    if (!reference)
        throw FrameworkException("Reference is invalid.");
    // Null for an object that `Create` did not make, a copy included, because copying an
    // `IReference` leaves `m_type` out.
    if (!reference->m_type)
        throw FrameworkException("ReferenceType is invalid.");
    reference->Clear();

    State* state = RunState::Find<State>();
    if (!state) {
        delete reference; // it has outlived its run's pool
        return;
    }
    const std::lock_guard lock(state->mutex);
    // Pushing a free object again would link it into the list twice and let two owners acquire it.
    if (reference->m_isFree) {
        if (state->isStrict)
            throw FrameworkException("The reference has been released.");
        return;
    }
    Collection& collection = state->CollectionOf(*reference->m_type);
    collection.Push(reference);
    ++collection.info.releaseReferenceCount;
    --collection.info.usingReferenceCount;
}

// After `Add(type, 3)` on a new class, unused and add are 3 and using is 0. The next `Acquire`
// makes unused 2 and using 1, and add stays 3.
void ReferencePool::Add(const ReferenceType& type, int count) {
    State& state = RunState::Get<State>();
    for (; count > 0; --count) {
        IReference* reference = Create(type);
        const std::lock_guard lock(state.mutex);
        // Looked up on each turn, since `ClearAll` may have dropped the collection while the lock
        // was open.
        Collection& collection = state.CollectionOf(type);
        collection.Push(reference);
        ++collection.info.addReferenceCount;
    }
}

void ReferencePool::Remove(const ReferenceType& type, int count) {
    State& state = RunState::Get<State>();
    // Declared before the lock and so destroyed after it is released, which is when the objects
    // are deleted. It counts in its own `info`, apart from the pool's.
    Collection discarded;
    const std::lock_guard lock(state.mutex);
    Collection& collection = state.CollectionOf(type);
    for (; count > 0 && collection.info.unusedReferenceCount > 0; --count) {
        discarded.Push(collection.Pop());
        ++collection.info.removeReferenceCount;
    }
}

void ReferencePool::RemoveAll(const ReferenceType& type) {
    Remove(type, std::numeric_limits<int>::max());
}

void ReferencePool::ClearAll() {
    State& state = RunState::Get<State>();
    decltype(state.collections) discarded;
    const std::lock_guard lock(state.mutex);
    discarded.swap(state.collections);
}

int ReferencePool::Count() {
    return static_cast<int>(GetAllReferencePoolInfos().size());
}

std::vector<ReferencePoolInfo> ReferencePool::GetAllReferencePoolInfos() {
    State& state = RunState::Get<State>();
    const std::lock_guard lock(state.mutex);
    std::vector<ReferencePoolInfo> infos;
    for (const auto& collection : state.collections)
        if (collection)
            infos.push_back(collection->info);
    return infos;
}

bool ReferencePool::EnableStrictCheck() {
    return RunState::Get<State>().isStrict;
}

void ReferencePool::SetEnableStrictCheck(bool isOn) {
    RunState::Get<State>().isStrict = isOn;
}

IReference* ReferencePool::Create(const ReferenceType& type) {
    IReference* reference = type.create();
    reference->m_type = &type;
    return reference;
}

} // namespace sorrelwick
