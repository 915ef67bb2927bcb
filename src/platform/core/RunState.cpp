#include "platform/core/RunState.h"

#include "platform/core/CreationMutex.h"
#include "platform/core/TypeName.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

namespace sorrelwick {
namespace {

struct Entry {
    std::atomic<void*>* slot;
    void (*deleter)(void*);

    /// The slot stays filled meanwhile, so that a destructor can still reach its own object.
    void Destroy() const {
        deleter(slot->load());
        slot->store(nullptr);
    }
};

struct Entries {
    std::recursive_mutex mutex;
    std::vector<Entry> oldestFirst;

    /// Takes out the newest entry that matches. It is destroyed outside the lock: a destructor may wait for a
    /// thread that is about to ask for something.
    template <class Predicate>
    std::optional<Entry> Take(Predicate matches) {
        const std::lock_guard lock(mutex);
        const auto found = std::find_if(oldestFirst.rbegin(), oldestFirst.rend(), matches);
        if (found == oldestFirst.rend())
            return std::nullopt;
        const Entry entry = *found;
        oldestFirst.erase(std::next(found).base());
        return entry;
    }
};

Entries& TheEntries() {
    static auto& entries = *new Entries;
    return entries;
}

} // namespace

std::recursive_mutex& detail::CreationMutex() {
    return TheEntries().mutex;
}

void* RunState::Create(Slot& slot, Factory factory, Deleter deleter, const std::type_info& type) {
    const std::lock_guard lock(TheEntries().mutex);
    if (void* madeMeanwhile = slot.load())
        return madeMeanwhile;
    if (!factory)
        throw std::logic_error("No " + TypeName(type) + " has been installed.");
    void* instance = factory();
    Adopt(slot, instance, deleter);
    return instance;
}

void RunState::Adopt(Slot& slot, void* instance, Deleter deleter) {
    if (const auto replaced = TheEntries().Take([&](const Entry& entry) { return entry.slot == &slot; }))
        replaced->Destroy();
    const std::lock_guard lock(TheEntries().mutex);
    TheEntries().oldestFirst.push_back({&slot, deleter});
    slot.store(instance, std::memory_order_release);
}

void RunState::Clear() {
    while (const auto newest = TheEntries().Take([](const Entry&) { return true; }))
        newest->Destroy();
}

} // namespace sorrelwick
