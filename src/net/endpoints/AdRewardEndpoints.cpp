#include "ads/AdMgr.h"
#include "kernel/text/Format.h"
#include "net/endpoints/Steps.h"
#include "net/records/TaskRecords.h"
#include "resources/Constant.h"

namespace sorrelwick {

namespace {

using enum FailureReport;
using enum HttpMethod;
using namespace Constant::Net;

constexpr Route VerifyRoute{Post, "auth/ad/inspire/verify"};
constexpr int GoldPaidRow = 12;

/// The rewarded ad that has just been watched to its end.
AdVerification Watched(std::string_view space, std::string_view taskKey, std::string taskId) {
    return {.adMaster = std::string(AdMgr::AdMediationPlatformString),
            .adSpace = std::string(space),
            .taskKey = std::string(taskKey),
            .taskId = std::move(taskId),
            .finish = "1",
            .playTime = PlayTimeSince(NetData::Instance().RewardAdStartTimeStamp())};
}

Request Verify(const AdVerification& ad) {
    return {.fields = {{"ad_master", ad.adMaster},
                       {"ad_space", ad.adSpace},
                       {"task_key", ad.taskKey},
                       {"task_id", ad.taskId},
                       {"finish", ad.finish},
                       {"play_time", ad.playTime}}};
}

void ShowGoldPaid(HTTPNetMgr&, const AdInspireCallbackRoot& reply) {
    INetHost& host = INetHost::Current();
    if (reply.data)
        host.FloatText(Format(host.CustomString(GoldPaidRow), reply.data->gold_got / NetData::moneyMutile));
}

} // namespace

void HTTPNetMgr::SendTaskQiangTanGuangGaoAdRewardRequest(const Action& onSuccess, const Action& onFail) {
    static constexpr Endpoint<AdInspireCallbackRoot> endpoint{{Post, VerifyRoute.path, Silent},
                                                              {.then = ShowGoldPaid}};
    const NetData& data = NetData::Instance();
    m_pipeline->Send(
        endpoint, onSuccess, onFail,
        Verify(Watched("QiangTan", data.GetKey_QiangTanGuangGao(), data.GetID_QiangTanGuangGao())));
}

void HTTPNetMgr::SendTaskLevelPassAdRewardRequest(const Action& onSuccess, const Action& onFail) {
    const NetData& data = NetData::Instance();
    SendTaskLevelPassAdRewardRequest(onSuccess, onFail,
                                     Watched("level", data.GetKey_LianDui(), data.GetID_LianDui()));
}

void HTTPNetMgr::SendTaskLevelPassAdRewardRequest(const Action& onSuccess, const Action& onFail,
                                                  const AdVerification& ad) {
    static constexpr Endpoint<AdInspireCallbackRoot, HTTPMsgReceive_TaskLevelPassAdRewardEventArgs> endpoint{
        VerifyRoute, {.slot = &NetData::MsgReceive_TaskLevelPassAdReward, .then = RefreshUserInfoAfter<500>}};
    m_pipeline->Send(endpoint, onSuccess, onFail, Verify(ad));
}

void HTTPNetMgr::SendTaskDailyLoginAdRewardRequest(const Action& onSuccess, const Action& onFail) {
    static constexpr Endpoint<AdInspireCallbackRoot, HTTPMsgReceive_TaskDailyLoginAdRewardEventArgs> endpoint{
        VerifyRoute, {.slot = &NetData::MsgReceive_TaskDailyLoginAdReward}};
    const NetData& data = NetData::Instance();
    m_pipeline->Send(endpoint, onSuccess, onFail,
                     Verify(Watched("DailyLogin", data.TaskDailyLoginKey(), data.TaskDailyLoginID())));
}

void HTTPNetMgr::SendTaskEveryDay1stAboardAdRewardRequest(const Action& onSuccess, const Action& onFail) {
    static constexpr Endpoint<AdInspireCallbackRoot, HTTPMsgReceive_TaskEveryDay1stAboardAdRewardEventArgs>
        endpoint{VerifyRoute, {.slot = &NetData::MsgReceive_TaskEveryDay1stAboardAdReward}};
    const NetData& data = NetData::Instance();
    m_pipeline->Send(endpoint, onSuccess, onFail,
                     Verify(Watched("aboard", data.TaskDailyAboardKey(), data.TaskDailyAboardID())));
}

void HTTPNetMgr::SendTaskDailyWithDrawAdREwardRequest(const Action& onSuccess, const Action& onFail) {
    static constexpr Endpoint<AdInspireCallbackRoot, HTTPMsgReceive_TaskDailyWithDrawAdREwardEventArgs>
        endpoint{VerifyRoute, {.slot = &NetData::MsgReceive_TaskDailyWithDrawAdREward}};
    const NetData& data = NetData::Instance();
    m_pipeline->Send(
        endpoint, onSuccess, onFail,
        Verify(Watched("dailywithdraw", data.DayInspirePocketADKey(), data.DayInspirePocketADID())));
}

void HTTPNetMgr::SendTaskRandomAdRewardRequest(const Action& onSuccess, const Action& onFail) {
    const NetData& data = NetData::Instance();
    SendTaskRandomAdRewardRequest(onSuccess, onFail,
                                  Watched("random", TASK_KEY_RandomDouble, data.RandomDoublePacketTaskId()));
}

void HTTPNetMgr::SendTaskRandomAdRewardRequest(const Action& onSuccess, const Action& onFail,
                                               const AdVerification& ad) {
    static constexpr Endpoint<AdInspireCallbackRoot, HTTPMsgReceive_TaskRandomAdRewardEventArgs> endpoint{
        VerifyRoute, {.slot = &NetData::MsgReceive_TaskRandomAdReward, .then = RefreshUserInfoAfter<500>}};
    m_pipeline->Send(endpoint, onSuccess, onFail, Verify(ad));
}

void HTTPNetMgr::SendTaskLuckyCritAdRewardRequest(const Action& onSuccess, const Action& onFail) {
    static constexpr Endpoint<AdInspireCallbackRoot, HTTPMsgReceive_TaskLuckyCritAdRewardEventArgs> endpoint{
        VerifyRoute, {.slot = &NetData::MsgReceive_TaskLuckyCritAdReward}};
    const NetData& data = NetData::Instance();
    m_pipeline->Send(endpoint, onSuccess, onFail,
                     Verify(Watched("Crit", TASK_KEY_Lucky_Crit, data.LuckyCritID())));
}

void HTTPNetMgr::SendTaskSpinWheelAdRewardRequest(const Action& onSuccess, const Action& onFail,
                                                  std::string_view space) {
    static constexpr Endpoint<AdInspireCallbackRoot, HTTPMsgReceive_TaskSpinWheelAdRewardEventArgs> endpoint{
        VerifyRoute, {.slot = &NetData::MsgReceive_TaskSpinWheelAdReward}};
    m_pipeline->Send(endpoint, onSuccess, onFail, Verify(Watched(space, "", "")));
}

void HTTPNetMgr::SendTaskLevel4in1AdRewardRequest(const Action& onSuccess, const Action& onFail) {
    static constexpr Endpoint<AdInspireCallbackRoot, HTTPMsgReceive_TaskLevel4in1AdRewardEventArgs> endpoint{
        VerifyRoute,
        {.slot = &NetData::MsgReceive_TaskLevel4in1AdReward, .then = RefreshUserInfoAfter<1000>}};
    const NetData& data = NetData::Instance();
    m_pipeline->Send(endpoint, onSuccess, onFail,
                     Verify(Watched("level", TASK_KEY_Level, data.GameStartLevelID())));
}

void HTTPNetMgr::SendTask_DailyPick_AdRewardRequest(const Action& onSuccess, const Action& onFail) {
    static constexpr Endpoint<AdInspireCallbackRoot, HTTPMsgRecieve_DailyPickADRewardEventArgs> endpoint{
        VerifyRoute};
    const NetData& data = NetData::Instance();
    m_pipeline->Send(endpoint, onSuccess, onFail,
                     Verify(Watched("DailyPick", data.DailyPick_Ad_Key(), data.DailyPick_Ad_ID())));
}

void HTTPNetMgr::SendTask_WithDrawAD_AdRewardRequest(const Action& onSuccess, const Action& onFail) {
    static constexpr Endpoint<AdInspireCallbackRoot, HTTPMsgRecieve_WithDrawAD_AdRewardEventArgs> endpoint{
        VerifyRoute, {.slot = &NetData::MsgReceive_MsgRecieve_WithDrawAD_AdReward}};
    const NetData& data = NetData::Instance();
    m_pipeline->Send(endpoint, onSuccess, onFail,
                     Verify(Watched("withdrawad", data.GetWithDrawAdTaskKey(), data.GetWithDrawAdTaskID())));
}

void HTTPNetMgr::SendTaskLuckAdRewardRequest(const Action& onSuccess, const Action& onFail) {
    static constexpr Endpoint<AdInspireCallbackRoot, HTTPMsgReceive_TaskLuckAdRewardEventArgs> endpoint{
        VerifyRoute, {.slot = &NetData::MsgReceive_TaskLuckAdReward, .then = RefreshUserInfoAfter<1000>}};
    const NetData& data = NetData::Instance();
    m_pipeline->Send(endpoint, onSuccess, onFail,
                     Verify(Watched("luck", TASK_KEY_Luck, data.LuckPacketTaskId())));
}

} // namespace sorrelwick
