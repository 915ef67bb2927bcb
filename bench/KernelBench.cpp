#include "Allocations.h"
#include "kernel/event/IEventManager.h"
#include "kernel/timer/ITimerManager.h"
#include "kernel/util/RandomHelper.h"
#include "platform/loop/Application.h"
#include "platform/loop/Clock.h"

#include <thread>

namespace sorrelwick::bench {
namespace {

struct CoinsWonEventArgs {
    int coins = 0;
};

struct Purse : Trackable {
    void OnCoinsWon(const CoinsWonEventArgs& e) { coins += e.coins; }
    void OnTimer() { ++coins; }

    benchmark::IterationCount coins = 0;
};

/// One event from `Fire` to its handler, the modules' update included.
void FireAndDeliverEvent(benchmark::State& state) {
    // Locks and reference counts are cheaper in a process that has never had a second thread. The game has.
    std::thread([] {}).join();

    const Application application(std::make_unique<SteppedClock>());
    Purse purse;
    FrameworkBoot::Event().Subscribe<CoinsWonEventArgs>({&purse, &Purse::OnCoinsWon});
    const auto fireAndDeliver = [](int coins) {
        FrameworkBoot::Event().Fire<CoinsWonEventArgs>(coins);
        FrameworkBoot::Update(0, 0);
    };
    fireAndDeliver(0);

    const AllocationCounter allocations(state);
    for (auto _ : state)
        fireAndDeliver(1);
    if (purse.coins != state.iterations())
        state.SkipWithError("Not every event was delivered.");
}
BENCHMARK(FireAndDeliverEvent);

/// The new timer is the soonest, so it climbs the whole heap and its place is refilled from
/// the bottom.
void PostAndFireTimer(benchmark::State& state) {
    const Application application(std::make_unique<SteppedClock>());
    Purse purse;
    ITimerManager& timer = FrameworkBoot::Timer();
    for (int armed = 0; armed < state.range(); ++armed)
        timer.Post2Real({&purse, &Purse::OnTimer}, RandomHelper::Range(1.f, 3600.f));

    constexpr float Overdue = -1;
    for (auto _ : state) {
        timer.Post2Real({&purse, &Purse::OnTimer}, Overdue);
        FrameworkBoot::Update(0, 0);
    }
    if (purse.coins != state.iterations())
        state.SkipWithError("The wrong timers fired.");
}
BENCHMARK(PostAndFireTimer)->ArgName("armed")->Arg(100)->Arg(100'000);

} // namespace
} // namespace sorrelwick::bench
