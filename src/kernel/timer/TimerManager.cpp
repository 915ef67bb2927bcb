/*
 * Runs timers from two heaps, one per clock, with the item due soonest on top. Post takes an item
 * from the pool, files it in m_items, which owns it, and arms it. In an update FireDue pops what
 * is due, Tick calls back, and the item is then armed again or retired to the pool. The heaps hold
 * bare pointers, so an item must leave its heap before it leaves m_items.
 */
#include "kernel/timer/TimerManager.h"

#include "kernel/pool/ObjectPool.h"
#include "platform/core/ScopeExit.h"
#include "platform/loop/FrameTime.h"

namespace sorrelwick {
namespace {

/// Shared by the run's timer modules, so that an id kept past a shutdown names nobody else's timer.
struct TimerIds {
    int last = 0;
};

} // namespace

struct TimerManager::TimeItem final : IBinaryHeapElement, ICacheAble {
    // Post overwrites the other fields, so only the callback and the count need clearing.
    void OnCacheReset() override {
        callback = nullptr;
        callCount = 0;
    }

    /// False once the timer is cancelled or its owner is gone.
    bool IsEnabled() const { return static_cast<bool>(callback); }

    int id = 0;
    TimerCallback callback;
    float delay = 0;
    int repeat = 0;
    int callCount = 0;
};

TimerManager::TimerManager()
    : m_realTime(&FrameTime::UnscaledSinceStart), m_scaledTime(&FrameTime::SinceStart) {}

// Defined here, where TimeItem is complete, as destroying the unique_ptrs in m_items requires.
TimerManager::~TimerManager() = default;

void TimerManager::Update(float, float) {
    FireDue(m_realTime);
    FireDue(m_scaledTime);
}

int TimerManager::Post2Scale(TimerCallback callback, float delay, int repeat) {
    return Post(m_scaledTime, std::move(callback), delay, repeat);
}

int TimerManager::Post2Real(TimerCallback callback, float delay, int repeat) {
    return Post(m_realTime, std::move(callback), delay, repeat);
}

int TimerManager::Post2Real(TimerCallback callback, const DateTime& toTime) {
    const std::int64_t seconds =
        (toTime.ToUnixMilliseconds() - DateTime::LocalNow().ToUnixMilliseconds()) / 1000;
    return Post2Real(std::move(callback), std::max(static_cast<float>(seconds), 0.f), 1);
}

bool TimerManager::Cancel(int id) {
    const auto found = m_items.find(id);
    if (found == m_items.end())
        return false;
    found->second->callback = nullptr;
    return true;
}

void TimerManager::ResetMgr() {
    m_realTime.heap.Clear();
    m_scaledTime.heap.Clear();
    // By exchange, so that m_items already reads empty while the old items are destroyed.
    std::exchange(m_items, {});
}

void TimerManager::StartDateChecker() {
    Post2Real({this, [this] { m_lastDayOfYear = DateTime::LocalNow().DayOfYear(); }}, 60, Forever);
}

int TimerManager::Post(Timeline& timeline, TimerCallback callback, float delay, int repeat) {
    const int id = ++RunState::Get<TimerIds>().last;
    TimeItem& item = *m_items.emplace(id, ObjectPool<TimeItem>::Instance().Spawn()).first->second;
    item.id = id;
    item.callback = std::move(callback);
    item.delay = delay;
    item.repeat = repeat;
    Arm(timeline, item);
    // A negative period would come due again at once, and hold the update for ever.
    item.delay = std::max(delay, 0.f);
    return id;
}

void TimerManager::Arm(Timeline& timeline, TimeItem& item) {
    item.sortScore = timeline.now() + item.delay;
    timeline.heap.Insert(&item);
}

void TimerManager::FireDue(Timeline& timeline) {
    const double now = timeline.now();
    while (TimeItem* item = timeline.heap.Top()) {
        // A disabled item is popped whatever its time, and Tick then has it retired. An item armed
        // again with delay 0 scores no lower than the time taken above, so it waits for a later
        // update instead of looping here.
        if (item->IsEnabled() && now <= item->sortScore)
            return;
        timeline.heap.Pop();

        bool goesOn = false;
        // Runs even when the callback throws, and then retires the item. The id is copied because
        // the item may be gone by that time.
        const ScopeExit settle([&, id = item->id] { goesOn ? Arm(timeline, *item) : Retire(id); });
        goesOn = Tick(*item);
    }
}

// With a repeat of 3, calls 1 and 2 go on and call 3 ends the timer; with 0 the first call is the
// last.
bool TimerManager::Tick(TimeItem& item) {
    const int id = item.id;
    item.callback(++item.callCount);
    // The callback may have dropped every timer, this one included.
    return m_items.contains(id) && item.IsEnabled() && (item.repeat < 0 || item.callCount < item.repeat);
}

void TimerManager::Retire(int id) {
    if (auto entry = m_items.extract(id))
        ObjectPool<TimeItem>::Instance().Recycle(std::move(entry.mapped()));
}

} // namespace sorrelwick
