#pragma once

#include "kernel/singleton/Singleton.h"

#include <vector>

namespace sorrelwick {

/// Base of the items of an `ObjectPool`.
class ICacheAble {
public:
    virtual ~ICacheAble() = default;

    /// Resets the item as it is handed back.
    virtual void OnCacheReset() = 0;

    /// Whether the item rests in its pool.
    bool CacheFlag() const { return m_cacheFlag; }
    void SetCacheFlag(bool isCached) { m_cacheFlag = isCached; }

private:
    bool m_cacheFlag = false;
};

/// An item that knows the way back to its pool.
class ICacheType {
public:
    virtual ~ICacheType() = default;
    virtual void Recycle2Cache() = 0;
};

/// A pool whose size can be watched.
class ICountObserverAble {
public:
    virtual ~ICountObserverAble() = default;
    virtual int CurrentCount() const = 0;
};

/// The run's stack of reusable T, with optional limits. Main thread only.
template <std::derived_from<ICacheAble> T>
class ObjectPool final : public Singleton<ObjectPool<T>>, public ICountObserverAble {
public:
    /// Sets the cache limit, and fills the cache up to `initCount` within it.
    void Init(int maxCount, int initCount) {
        m_maxCacheCount = maxCount;
        while (CurrentCount() < initCount && !IsFull())
            Recycle(std::make_unique<T>());
    }

    /// Null when nothing is cached and no more may be made.
    std::unique_ptr<T> Spawn() {
        if (m_cache.empty()) {
            if (m_maxCreateCount != 0 && m_createCount >= m_maxCreateCount)
                return nullptr;
            ++m_createCount;
            return std::make_unique<T>();
        }
        std::unique_ptr<T> item = std::move(m_cache.back());
        m_cache.pop_back();
        item->SetCacheFlag(false);
        return item;
    }

    /// False when the item was dropped rather than cached.
    bool Recycle(std::unique_ptr<T> item) {
        if (!item || item->CacheFlag())
            return false;
        const bool hasRoom = !IsFull();
        item->SetCacheFlag(hasRoom);
        item->OnCacheReset();
        if (hasRoom)
            m_cache.push_back(std::move(item));
        return hasRoom;
    }

    int CurrentCount() const override { return static_cast<int>(m_cache.size()); }

    /// 0 or less is no limit. Lowering it drops the latest items.
    int MaxCacheCount() const { return m_maxCacheCount; }
    void SetMaxCacheCount(int count) {
        m_maxCacheCount = count;
        while (count > 0 && CurrentCount() > count)
            m_cache.pop_back();
    }

    /// How many items `Spawn` may ever make: 0 is no limit, less than 0 is none.
    int MaxCreateCount() const { return m_maxCreateCount; }
    void SetMaxCreateCount(int count) { m_maxCreateCount = count; }

private:
    bool IsFull() const { return m_maxCacheCount > 0 && CurrentCount() >= m_maxCacheCount; }

    std::vector<std::unique_ptr<T>> m_cache;
    int m_maxCacheCount = 0;
    int m_maxCreateCount = 0;
    long long m_createCount = 0;
};

} // namespace sorrelwick
