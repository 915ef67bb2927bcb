#pragma once

#include "kernel/singleton/MonoSingleton.h"
#include "kernel/util/LenientAction.h"
#include "net/ReconnectNotice.h"

#include <memory>
#include <vector>

namespace sorrelwick {

class VantleRequest;

/// The items of the remote configuration, named as their keys.
enum class VantleItem {
    IsOpenPureGame,
    IsOpenFullModule,
    YoungAgeLimit,
    ForbidRules,
    IsOpenPromotionAppsWindow,
    AdReward_Daily_Max_Num,
    HaveLoginProcedure,
    HavePhoneLogin,
    RandomForbid,
    APPSTORE_URL_CODE
};

/// The client of the remote configuration service. Its first use fetches the switches that the game needs and
/// starts the login chain, or asks the player to reconnect.
///
/// An item's value, or after any failure its default, is in place before an action runs. Each item has one
/// pair of actions, which a second load replaces. A request is not aborted at its time-out, so a late success
/// still runs the success action.
class VantleMgr final : public TMonoSingleton<VantleMgr> {
public:
    /// Takes the value of a numeric item, or nothing.
    using Loaded = LenientAction<int>;
    /// Takes 0 after the first failure and 1 when the client gives up, or nothing.
    using AttemptFailed = LenientAction<int>;

    VantleMgr();
    ~VantleMgr() override;

    void LoadVantle(VantleItem item, Loaded onSuccess = {}, Action onFail = {});
    /// Tries a second time, if the device is online.
    void LoadVantle_AutoReconnect(VantleItem item, Loaded onSuccess = {}, AttemptFailed onFail = {});

    /// The items that are not part of the start, and are fetched when they are needed.
    void LoadVantle_AutoReconnect_HaveLoginProcedure(const Loaded& onSuccess, const AttemptFailed& onFail) {
        LoadVantle_AutoReconnect(VantleItem::HaveLoginProcedure, onSuccess, onFail);
    }
    void LoadVantle_AutoReconnect_HavePhoneLogin(const Loaded& onSuccess, const AttemptFailed& onFail) {
        LoadVantle_AutoReconnect(VantleItem::HavePhoneLogin, onSuccess, onFail);
    }
    void LoadVantle_RandomForbid(const Loaded& onSuccess, const Action& onFail) {
        LoadVantle(VantleItem::RandomForbid, onSuccess, onFail);
    }

private:
    void OnSingletonInit() override;
    Routine InitVantleConfigs();
    void CannotInit();
    VantleRequest& RequestOf(VantleItem item);

    /// By item.
    std::vector<std::unique_ptr<VantleRequest>> m_requests;
    ReconnectNotice m_reconnectNotice;
};

} // namespace sorrelwick
