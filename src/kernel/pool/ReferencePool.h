#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>
#include <vector>

namespace sorrelwick {

struct ReferenceType;

/// Base of the classes that `ReferencePool` recycles.
class IReference {
public:
    IReference() = default;
    IReference(const IReference&) {}
    IReference& operator=(const IReference&) { return *this; }
    virtual ~IReference() = default;

    /// Returns the object to its freshly constructed state. Runs on every release.
    virtual void Clear() = 0;

private:
    friend class ReferencePool;

    const ReferenceType* m_type = nullptr;
    IReference* m_nextFree = nullptr;
    bool m_isFree = false;
};

/// A poolable class as a value, for choosing one at run time.
struct ReferenceType {
    template <std::derived_from<IReference> T>
    static const ReferenceType& Of() {
        static const ReferenceType type{typeid(T), []() -> IReference* { return new T(); }, NextIndex()};
        return type;
    }

    const std::type_info& info;
    IReference* (*create)();
    std::size_t index;

private:
    static std::size_t NextIndex();
};

struct ReturnToPool {
    void operator()(IReference* reference) const;
};

/// Owns an object of the pool, and releases it when it lets go.
template <class T>
using Pooled = std::unique_ptr<T, ReturnToPool>;

struct ReferencePoolInfo {
    const std::type_info* type = nullptr;
    int unusedReferenceCount = 0;
    int usingReferenceCount = 0;
    int acquireReferenceCount = 0;
    int releaseReferenceCount = 0;
    int addReferenceCount = 0;
    int removeReferenceCount = 0;
};

/// Recycles small objects that come and go at a high rate, oldest first, with one free-list for each class.
/// Safe on any thread.
class ReferencePool {
public:
    template <class T>
    static Pooled<T> Acquire() {
        return Pooled<T>(static_cast<T*>(Acquire(ReferenceType::Of<T>()).release()));
    }
    static Pooled<IReference> Acquire(const ReferenceType& type);

    /// Takes back an object that was taken out of its `Pooled`. Releasing a free object again is an error
    /// under the strict check, and is ignored otherwise.
    static void Release(IReference* reference);

    /// Makes free objects in advance.
    static void Add(const ReferenceType& type, int count);
    /// Discards up to `count` free objects.
    static void Remove(const ReferenceType& type, int count);
    static void RemoveAll(const ReferenceType& type);

    template <class T>
    static void Add(int count) {
        Add(ReferenceType::Of<T>(), count);
    }
    template <class T>
    static void Remove(int count) {
        Remove(ReferenceType::Of<T>(), count);
    }
    template <class T>
    static void RemoveAll() {
        RemoveAll(ReferenceType::Of<T>());
    }

    /// Forgets every class with its free objects and counters. Objects in use may still come back.
    static void ClearAll();

    /// The number of classes seen.
    static int Count();
    static std::vector<ReferencePoolInfo> GetAllReferencePoolInfos();

    static bool EnableStrictCheck();
    static void SetEnableStrictCheck(bool isOn);

private:
    class Collection;
    struct State;

    static IReference* Create(const ReferenceType& type);
};

} // namespace sorrelwick
