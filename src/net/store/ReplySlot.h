#pragma once

#include <memory>
#include <vector>

namespace sorrelwick {

/// A piece of a stored reply, or null. It stays valid after the next reply has taken that one's place.
template <class Record>
using Stored = std::shared_ptr<const Record>;
template <class Item>
using StoredList = Stored<std::vector<Item>>;

/// The part of a `ReplySlot` that is the same for every reply: whether there is one, and how fresh it is.
class ReplySlotBase {
public:
    explicit operator bool() const { return m_reply != nullptr; }
    void Clear() { m_reply.reset(); }

    /// True from the arrival of a reply until it is asked for again.
    bool IsLatest() const { return m_isLatest; }
    void SetIsLatest(bool isLatest) { m_isLatest = isLatest; }
    /// Counts one more read since the last reply, and answers the count.
    int CountRead() { return ++m_reads; }

protected:
    void Keep(Stored<void> reply) {
        m_reply = std::move(reply);
        m_isLatest = true;
        m_reads = 0;
    }

    Stored<void> m_reply;

private:
    bool m_isLatest = false;
    int m_reads = 0;
};

/// Holds one endpoint's last reply, and reads like a pointer to it.
template <class Root>
class ReplySlot : public ReplySlotBase {
public:
    void Set(Stored<Root> reply) { Keep(std::move(reply)); }

    const Root* Get() const { return static_cast<const Root*>(m_reply.get()); }
    const Root* operator->() const { return Get(); }

    /// The reply's record or list; null when there is no reply, or it came without one.
    auto Data() const { return *this && Get()->data ? &*Get()->data : nullptr; }

    /// Makes a piece of the reply, which may be null, safe to keep.
    template <class Record>
    Stored<Record> Share(const Record* piece) const {
        return piece ? Stored<Record>(m_reply, piece) : nullptr;
    }
};

} // namespace sorrelwick
