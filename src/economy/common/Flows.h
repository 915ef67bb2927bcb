#pragma once

#include "ads/AdRewardRealSlotEnum.h"
#include "platform/core/Delegate.h"

#include <string_view>

/// The steps that the reward flows have in common.
namespace sorrelwick::Flows {

inline constexpr std::string_view RequestFailed = "数据请求失败，请重试";

/// The remote switch of the whole economy.
bool IsCashModuleOn();

/// Shows a rewarded ad. `onEarned` runs when it closes having paid its reward. `onFailed`, or else
/// `CashMgr::AdsError`, runs when it fails or is closed early, perhaps before this call returns. Neither runs
/// twice.
void WatchAd(AdRewardRealSlotEnum purpose, const Action& onEarned, const Action& onFailed = {});

/// Failure actions for a request. Both float `RequestFailed`; the second also closes the claim window.
void FloatRequestFailed();
void FailReward();

/// Runs `action` after that much scaled time.
void After(float seconds, const Action& action);
void RefreshUserInfoAfter(float seconds);
void RefreshSavingBoxAfter(float seconds);

/// An action that passes on only its first call: two requests to one endpoint both run the later one's.
Action Once(const Action& action);

} // namespace sorrelwick::Flows
