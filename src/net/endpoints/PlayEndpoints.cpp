#include "kernel/crypto/Encrypt.h"
#include "kernel/text/Format.h"
#include "net/endpoints/Steps.h"
#include "net/records/TaskRecords.h"
#include "platform/storage/Settings.h"
#include "resources/Constant.h"

namespace sorrelwick {

namespace {

using enum HttpMethod;
using namespace Constant::Net;

// The server expects each kind of packet to shift its touch sums by an amount of its own.
constexpr float LevelOffset = 1, LuckyOffset = 2, BubbleOffset = 0;

constexpr Route StartRoute{Post, "auth/game/play/start"};
constexpr Route OfferRoute{.method = Post, .path = StartRoute.path, .failureClearsSlot = true};
constexpr Route EndRoute{Post, "auth/game/play/end"};

Request StartRequest(std::string_view taskKey) {
    return {.body = JsonValue::Object({{"task_key", taskKey}}).ToString()};
}

bool HasTask(const GamePlayStartRoot& reply) {
    return reply.data && reply.data->user_task_info;
}

/// Takes back the success that was just announced. The sender's success action still runs.
template <class Event>
void AnnounceNoTask() {
    FrameworkBoot::Event().Fire(Event{{false, HTTPMsgStateType::Custom1}});
}

PlayEnd EndNow(std::string_view taskKey, std::string taskId = {}) {
    return {PlayTimeSince(NetData::Instance().LevelStartTimeStamp()), std::string(taskKey),
            std::move(taskId)};
}

std::string Encipher(const Vector3& sum, float offset) {
    return Encrypt::DESEnCode(Format("{0:G7};{1:G7};{2:G7}", sum.x + offset, sum.y + offset, sum.z + offset),
                              Settings::GetString("touchDesKey"));
}

std::string EndBody(const PlayEnd& end, float offset) {
    const TouchSums touches = INetHost::Current().RecordedTouches();
    const JsonValue body = JsonValue::Object({{"play_time", end.playTime},
                                              {"task_id", end.taskId},
                                              {"task_key", end.taskKey},
                                              {"touch_gyroscope", Encipher(touches.gyroscope, offset)},
                                              {"touch_screen", Encipher(touches.screen, offset)}});
    return body.ToString();
}

/// The query always names the open task. The body names it only when the end is to pay.
Request EndRequest(std::string_view openTaskId, const PlayEnd& end, float offset) {
    return {.fields = {{"task_id", openTaskId}}, .body = EndBody(end, offset)};
}

} // namespace

void HTTPNetMgr::SendGameStartLevelFourInOneRequest(const Action& onSuccess, const Action& onFail) {
    constexpr auto checkTask = [](HTTPNetMgr&, const GamePlayStartRoot& reply) {
        if (!HasTask(reply))
            AnnounceNoTask<HTTPMsgReceive_GameStartLevelFourInOneEventArgs>();
    };
    static constexpr Endpoint<GamePlayStartRoot, HTTPMsgReceive_GameStartLevelFourInOneEventArgs> endpoint{
        StartRoute, {.slot = &NetData::MsgReceive_GameStartLevelFourInOne, .then = checkTask}};
    m_pipeline->Send(endpoint, onSuccess, onFail, StartRequest(TASK_KEY_Level));
}

void HTTPNetMgr::SendGameEndLevelPassPacketRequest(const Action& onSuccess, const Action& onFail) {
    const NetData& data = NetData::Instance();
    const bool isFirstPacket = data.TotalLevelPocketGetNum() == 0;
    SendGameEndLevelPassPacketRequest(
        EndNow(TASK_KEY_Level, isFirstPacket ? data.LevelPassPacketTaskId() : ""), onSuccess, onFail);
}

void HTTPNetMgr::SendGameEndLevelPassPacketRequest(const PlayEnd& end, const Action& onSuccess,
                                                   const Action& onFail) {
    static constexpr Endpoint<GamePlayEndRoot, HTTPMsgReceive_GameEndLevelPassPacketEventArgs> endpoint{
        EndRoute, {.slot = &NetData::MsgReceive_GameEndLevelPassPacket, .then = RefreshUserInfoAfter<500>}};
    m_pipeline->Send(endpoint, onSuccess, onFail,
                     EndRequest(NetData::Instance().LevelPassPacketTaskId(), end, LevelOffset));
}

void HTTPNetMgr::SendGameEndLevelFourInOneRequest(const Action& onSuccess, const Action& onFail) {
    static constexpr Endpoint<GamePlayEndRoot, HTTPMsgReceive_GameEndLevelFourInOneEventArgs> endpoint{
        EndRoute, {.slot = &NetData::MsgReceive_GameEndLevelFourInOne}};
    m_pipeline->Send(endpoint, onSuccess, onFail, {.body = EndBody(EndNow(TASK_KEY_Level), LevelOffset)});
}

void HTTPNetMgr::SendGameStartLuckPacketRequest(const Action& onSuccess, const Action& onFail) {
    constexpr auto checkTask = [](HTTPNetMgr& net, const GamePlayStartRoot& reply) {
        if (HasTask(reply))
            return net.DelayRefreshUserInfoDataFromNet(0.1f);
        NetData::Instance().MsgReceive_GameStartLuckPacket.Clear();
        AnnounceNoTask<HTTPMsgReceive_GameStartLuckPacketEventArgs>();
    };
    static constexpr Endpoint<GamePlayStartRoot, HTTPMsgReceive_GameStartLuckPacketEventArgs> endpoint{
        OfferRoute, {.slot = &NetData::MsgReceive_GameStartLuckPacket, .then = checkTask}};
    m_pipeline->Send(endpoint, onSuccess, onFail, StartRequest(TASK_KEY_Luck));
}

void HTTPNetMgr::SendGameEndLuckPacketRequest(const Action& onSuccess, const Action& onFail) {
    static constexpr Endpoint<GamePlayEndRoot, HTTPMsgReceive_GameEndLuckPacketEventArgs> endpoint{
        EndRoute, {.slot = &NetData::MsgReceive_GameEndLuckPacket, .then = RefreshUserInfoAfter<500>}};
    m_pipeline->Send(endpoint, onSuccess, onFail,
                     EndRequest(NetData::Instance().LuckPacketTaskId(), EndNow(TASK_KEY_Luck), LuckyOffset));
}

void HTTPNetMgr::SendGameStartRandomPacketRequest(const Action& onSuccess, const Action& onFail) {
    constexpr auto checkTask = [](HTTPNetMgr&, const GamePlayStartRoot& reply) {
        if (HasTask(reply))
            return;
        NetData::Instance().MsgReceive_GameStartRandomPacket.Clear();
        AnnounceNoTask<HTTPMsgReceive_GameStartRandomPacketEventArgs>();
    };
    static constexpr Endpoint<GamePlayStartRoot, HTTPMsgReceive_GameStartRandomPacketEventArgs> endpoint{
        OfferRoute, {.slot = &NetData::MsgReceive_GameStartRandomPacket, .then = checkTask}};
    m_pipeline->Send(endpoint, onSuccess, onFail, StartRequest(TASK_KEY_Random));
}

void HTTPNetMgr::SendGameEndRandomPacketRequest(const Action& onSuccess, const Action& onFail) {
    SendGameEndRandomPacketRequest(EndNow(TASK_KEY_Random, NetData::Instance().RandomPacketTaskId()),
                                   onSuccess, onFail);
}

void HTTPNetMgr::SendGameEndRandomPacketRequest(const PlayEnd& end, const Action& onSuccess,
                                                const Action& onFail) {
    static constexpr Endpoint<GamePlayEndRoot, HTTPMsgReceive_GameEndRandomPacketEventArgs> endpoint{
        EndRoute, {.slot = &NetData::MsgReceive_GameEndRandomPacket, .then = RefreshUserInfoAfter<500>}};
    m_pipeline->Send(endpoint, onSuccess, onFail,
                     EndRequest(NetData::Instance().RandomPacketTaskId(), end, BubbleOffset));
}

} // namespace sorrelwick
