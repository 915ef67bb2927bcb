/*
 * Fills a looping marquee with invented withdrawal notices: shuffled names from the name table,
 * each with a random amount. A flag in the run state keeps a second ticker from starting until the
 * first is closed.
 */
#include "economy/ticker/Ticker.h"

#include "economy/CashMgr.h"
#include "economy/common/Flows.h"
#include "economy/ticker/MessageBroadcasting.h"
#include "game/windows/Game_MainWindow.h"
#include "platform/core/Random.h"
#include "resources/gametables/NameTableConfig.h"
#include "ui/window/UIManager.h"

#include <algorithm>

namespace sorrelwick {

namespace {

constexpr std::string_view Announcement =
    "恭喜玩家<color=#FF384B>{0}</color>成功提现<color=#FF384B>{1}</color>元";
constexpr float SecondsPerEntry = 10;

struct Odds {
    int highestRoll;
    float yuan;
};
// Ordered by `highestRoll`, as the binary search needs. A roll of 40 gives 0.3 and 41 gives 0.5; a
// roll above 100 would find no entry, and the result is dereferenced unchecked.
constexpr Odds AmountOdds[] = {{40, 0.3f}, {60, 0.5f}, {75, 0.8f}, {85, 1}, {95, 5}, {100, 100}};

struct TickerState {
    bool isRunning = false;
};

} // namespace

float Ticker::AmountFor(int roll) {
    return std::ranges::lower_bound(AmountOdds, roll, {}, &Odds::highestRoll)->yuan;
}

float Ticker::RadomRMB() {
    // The upper bound is exclusive, so the roll runs from 1 to 100.
    return AmountFor(Random::Range(1, 101));
}

void CashMgr::OpenMessageBroadcasting() {
    // The flag is set only if the cash module is on; a refused call leaves it clear for a later
    // try.
    if (!Flows::IsCashModuleOn() || std::exchange(RunState::Get<TickerState>().isRunning, true))
        return;
    std::vector<std::string> names = NameTableConfigCategory::GetNames();
    std::vector<std::string> entries = Ticker::RandomList(names);
    for (std::string& entry : entries)
        entry = Format(Announcement, entry, Ticker::RadomRMB());
    MessageBroadcasting::ShowOneX(std::move(entries), SecondsPerEntry, true,
                                  UIManager::GetUI<Game_MainWindow>());
}

void CashMgr::CloseMessageBroadcasting() {
    MessageBroadcasting::Dispose();
    RunState::Get<TickerState>().isRunning = false;
}

} // namespace sorrelwick
