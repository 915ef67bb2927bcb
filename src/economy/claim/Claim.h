#pragma once

#include "platform/core/Delegate.h"

namespace sorrelwick {

/// What a claim is for.
enum class PocketMoneyType {
    None,
    LuckPocket,
    LevelPass,
    LuckyCrit,
    WatchTv, ///< The ad on the withdrawal page.
    TaskDaily,
    SpineWheel,
    GrandLevel,
    Storage, ///< The saving box.
};

/// A reward to present in the claim window: its four open parameters.
struct Claim {
    int gold = 0;
    /// It starts as a closed red packet.
    bool needAds = false;
    /// Runs when the window starts to close.
    Action nextAction{};
    PocketMoneyType type = PocketMoneyType::None;
};

/// Opens the claim window. While that is busy with another claim, this one waits its turn.
void OpenClaim(const Claim& claim);

} // namespace sorrelwick
