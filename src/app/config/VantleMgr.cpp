#include "app/config/VantleMgr.h"

#include "app/AppBoot.h"
#include "app/config/VantleRequest.h"
#include "kernel/singleton/UniUpdater.h"
#include "kernel/timer/ITimerManager.h"
#include "net/HTTPNetMgr.h"
#include "platform/http/Reachability.h"
#include "ui/popup/FloatMessage.h"
#include "ui/popup/MessageBox.h"

#include <algorithm>

namespace sorrelwick {
namespace {

constexpr double SecondsBetweenRequests = 0.01;
constexpr float ReconnectDelayStep = 3;
constexpr float LongestReconnectDelay = 6;

} // namespace

VantleMgr::VantleMgr() {
    for (const VantleItemRule& rule : VantleItemRules())
        m_requests.push_back(std::make_unique<VantleRequest>(rule));
}

VantleMgr::~VantleMgr() = default;

void VantleMgr::LoadVantle(VantleItem item, Loaded onSuccess, Action onFail) {
    m_requests[static_cast<std::size_t>(item)]->Load(std::move(onSuccess), std::move(onFail));
}

void VantleMgr::LoadVantle_AutoReconnect(VantleItem item, Loaded onSuccess, AttemptFailed onFail) {
    m_requests[static_cast<std::size_t>(item)]->LoadWithRetry(onSuccess, onFail);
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
        LoadVantle_AutoReconnect(item);
        co_await WaitRealSeconds(SecondsBetweenRequests);
    }
    HTTPNetMgr::Instance()->Init();
    co_await WaitRealSeconds(SecondsBetweenRequests);
    LoadVantle_AutoReconnect(AdReward_Daily_Max_Num);
}

void VantleMgr::CannotInit() {
    if (m_reconnectDelay > 0)
        AppBoot::Timer().Post2Scale({this, &VantleMgr::AskToReconnect}, m_reconnectDelay);
    else
        AskToReconnect();
}

void VantleMgr::AskToReconnect() {
    MessageBox::Show("提示", "当前网络不佳，请检查网络后再连接", {this, [this](bool) { Reconnect(); }},
                     "重新连接", "", MessageBoxShowStyle::Title_Content_Ok);
}

void VantleMgr::Reconnect() {
    m_reconnectDelay = std::min(m_reconnectDelay + ReconnectDelayStep, LongestReconnectDelay);
    OnSingletonInit();
    FloatMessage::Show("重新连接中...");
}

} // namespace sorrelwick
