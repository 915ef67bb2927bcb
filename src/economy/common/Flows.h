#pragma once

#include "ads/AdRewardRealSlotEnum.h"
#include "platform/core/Delegate.h"

/// The steps that the reward flows, the quiz and the login have in common.
namespace sorrelwick::Flows {

/// The remote switch of the whole economy.
bool IsCashModuleOn();
/// Whether the server has named anything to withdraw.
bool HasProducts();

/// Shows a rewarded ad. `onEarned` runs when it closes having paid its reward. `onFailed`, or else
/// `CashMgr::AdsError`, runs when it fails or is closed early, perhaps before this call returns. Neither runs
/// twice.
void WatchAd(AdRewardRealSlotEnum purpose, const Action& onEarned, const Action& onFailed = {});

/// Failure actions for a request. Both say that it failed; the second also closes the claim window.
void FloatRequestFailed();
void FailReward();
/// Says that something cannot be done just now, and names no cause.
void FloatUnavailable();

/// Runs `action` after that much scaled time.
void After(float seconds, const Action& action);
void RefreshUserInfoAfter(float seconds);
void RefreshSavingBoxAfter(float seconds);
/// The account's bindings, and with them the user information.
void RefreshAccountAfter(float seconds);

/// An action that passes on only its first call: two requests to one endpoint both run the later one's.
Action Once(const Action& action);

} // namespace sorrelwick::Flows
