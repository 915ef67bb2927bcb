/*
 * Holds the small steps that several flows share: checks on stored server data, a rewarded ad
 * reduced to two outcomes, failure messages and delayed refreshes. WatchAd relies on Once to keep
 * an outcome from running again when the ad reports more than one event.
 */
#include "economy/common/Flows.h"

#include "ads/AdMgr.h"
#include "app/AppBoot.h"
#include "economy/CashMgr.h"
#include "kernel/timer/ITimerManager.h"
#include "net/HTTPNetMgr.h"
#include "net/NetData.h"
#include "net/records/WithdrawRecords.h"
#include "resources/Constant.h"
#include "ui/popup/FloatMessage.h"

namespace sorrelwick::Flows {

bool IsCashModuleOn() {
    // Only the value 1 counts as on.
    return NetData::Instance().IsOpenFullModule() == 1;
}

bool HasProducts() {
    // A list that is not there and an empty list give the same answer.
    const auto products = NetData::Instance().ProductListWX();
    return products && !products->empty();
}

void WatchAd(AdRewardRealSlotEnum purpose, const Action& onEarned, const Action& onFailed) {
    const Action adsError = [] { CashMgr::Instance().AdsError(); };
    // A broken video reports an error and then closes as well.
    const Action fail = Once(onFailed == nullptr ? adsError : onFailed);
    // Shared by the two callbacks, which can outlive this call. The reward callback only sets it;
    // the close reads it and picks the outcome, so a reward counts only if it is reported before
    // the close.
    const auto isEarned = std::make_shared<bool>(false);
    AdMgr::Instance().ShowReward(purpose, AdSlotEnum::OneReward,
                                 {.loadError = fail,
                                  .showError = fail,
                                  .adClose = Once([=] { *isEarned ? onEarned() : fail(); }),
                                  .adReward = [isEarned] { *isEarned = true; }});
}

void FloatRequestFailed() {
    FloatMessage::Show(Constant::CashString::DataError);
}

void FailReward() {
    CashMgr::Instance().AdsError(Constant::CashString::DataError);
}

void FloatUnavailable() {
    constexpr int ErrorRow = 19;
    CashMgr::Instance().FloatErrorCode(ErrorRow);
}

void After(float seconds, const Action& action) {
    // The timer's id is dropped, so a caller cannot cancel the step.
    AppBoot::Timer().Post2Scale([action] { action(); }, seconds);
}

void RefreshUserInfoAfter(float seconds) {
    After(seconds, [] { HTTPNetMgr::Instance()->SendUserInfoRequest(); });
}

void RefreshSavingBoxAfter(float seconds) {
    After(seconds, [] { HTTPNetMgr::Instance()->SendSavingBoxRequest(); });
}

void RefreshAccountAfter(float seconds) {
    After(seconds, [] { HTTPNetMgr::Instance()->SendWithdrawAccountInfoRequest(); });
}

Action Once(const Action& action) {
    // The action is taken out before it runs, so a call made from inside it already finds an empty
    // one. Later calls invoke that empty action.
    return [remaining = action]() mutable { std::exchange(remaining, {})(); };
}

} // namespace sorrelwick::Flows
