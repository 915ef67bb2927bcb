/*
 * Keeps one request object per configuration item and passes loads on to it. When the singleton
 * starts online, a routine sends the requests needed before login, starts the network manager, and
 * then asks for the daily reward cap. Offline, the player is asked to reconnect, and the start is
 * tried again from there.
 */
#include "app/config/VantleMgr.h"

#include "app/AppBoot.h"
#include "app/config/VantleRequest.h"
#include "kernel/FrameworkException.h"
#include "kernel/singleton/UniUpdater.h"
#include "net/HTTPNetMgr.h"
#include "platform/http/Reachability.h"

#include <fmt/core.h>

namespace sorrelwick {
namespace {

constexpr double SecondsBetweenRequests = 0.01;

} // namespace

// Built in the order of the rules, so that an item's enum value is its index here.
VantleMgr::VantleMgr() {
    for (const VantleItemRule& rule : VantleItemRules())
        m_requests.push_back(std::make_unique<VantleRequest>(rule));
}

// Defined here because the header only declares `VantleRequest`, and the vector can't destroy an
// incomplete type.
VantleMgr::~VantleMgr() = default;

void VantleMgr::LoadVantle(VantleItem item, Loaded onSuccess, Action onFail) {
    RequestOf(item).Load(std::move(onSuccess), std::move(onFail));
}

void VantleMgr::LoadVantle_AutoReconnect(VantleItem item, Loaded onSuccess, AttemptFailed onFail) {
    RequestOf(item).LoadWithRetry(onSuccess, onFail);
}

VantleRequest& VantleMgr::RequestOf(VantleItem item) {
    // The rules are listed in the enum's order; an item without its rule is a programming error.
    const auto index = static_cast<std::size_t>(item);
    // Catches an item past the end of the rules, not two rules in swapped order.
    if (index >= m_requests.size())
        throw FrameworkException(fmt::format("The remote configuration has no rule for item {}.", index));
    return *m_requests[index];
}

void VantleMgr::OnSingletonInit() {
    if (Reachability::Current() == NetworkReachability::NotReachable)
        AppBoot::Updater().ExecuteUpdateAction({this, &VantleMgr::CannotInit});
    else
        StartRoutine(InitVantleConfigs());
}

Routine VantleMgr::InitVantleConfigs() {
    using enum VantleItem;
    static constexpr VantleItem BeforeLogin[] = {IsOpenPureGame, IsOpenFullModule, YoungAgeLimit, ForbidRules,
                                                 IsOpenPromotionAppsWindow};
    for (const VantleItem item : BeforeLogin) {
        // Only sends: the loop waits between requests, not for replies, so `Init` below can run
        // before they arrive.
        LoadVantle_AutoReconnect(item);
        co_await WaitRealSeconds(SecondsBetweenRequests);
    }
    HTTPNetMgr::Instance()->Init();
    co_await WaitRealSeconds(SecondsBetweenRequests);
    LoadVantle_AutoReconnect(AdReward_Daily_Max_Num);
}

void VantleMgr::CannotInit() {
    m_reconnectNotice.Ask({this, &VantleMgr::OnSingletonInit});
}

} // namespace sorrelwick
