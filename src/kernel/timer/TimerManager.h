#pragma once

#include "kernel/container/BinaryHeap.h"
#include "kernel/timer/ITimerManager.h"

#include <unordered_map>

namespace sorrelwick {

/// Keeps the timers in two heaps by due time, one for each clock.
class TimerManager final : public SorrelWickFrameworkModule, public ITimerManager {
public:
    TimerManager();
    ~TimerManager() override;

    int Priority() const override { return 30; }
    bool NeedUpdate() const override { return true; }
    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override { ResetMgr(); }

    void Init() override { ResetMgr(); }
    int Post2Scale(TimerCallback callback, float delay, int repeat) override;
    int Post2Real(TimerCallback callback, float delay, int repeat) override;
    int Post2Real(TimerCallback callback, const DateTime& toTime) override;
    bool Cancel(int id) override;

    /// Drops every timer.
    void ResetMgr();

    /// Notes the day of the year once a minute.
    void StartDateChecker();
    int LastDayOfYear() const { return m_lastDayOfYear; }

private:
    struct TimeItem;

    struct Timeline {
        explicit Timeline(double (*clock)()) : now(clock) {}

        double (*now)();
        BinaryHeap<TimeItem> heap{128, eBinaryHeapSortMode::kMin};
    };

    int Post(Timeline& timeline, TimerCallback callback, float delay, int repeat);
    static void Arm(Timeline& timeline, TimeItem& item);
    void FireDue(Timeline& timeline);
    /// Calls back, and says whether the timer goes on.
    bool Tick(TimeItem& item);
    void Retire(int id);

    Timeline m_realTime;
    Timeline m_scaledTime;
    /// By id. A cancelled timer stays until it reaches the top of its heap.
    std::unordered_map<int, std::unique_ptr<TimeItem>> m_items;
    int m_lastDayOfYear = 0;
};

} // namespace sorrelwick
