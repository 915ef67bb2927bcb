#include "net/endpoints/Steps.h"
#include "net/records/TaskRecords.h"

namespace sorrelwick {

namespace {

using enum FailureReport;
using enum HttpMethod;

constexpr std::string_view TaskPath = "auth/task/";
constexpr std::string_view SubmitPath = "auth/task/submit/";

Request Submit(std::string_view key, std::string_view id) {
    return {.fields = {{"taskKey", key}, {"task_id", id}, {"position", "reward"}}, .taskKey = key};
}

void RememberStreakTask(HTTPNetMgr&, const TaskTaskKeyRoot& reply) {
    NetData::Instance().SetKey_LianDui(reply.data ? reply.data->key : "");
    NetData::Instance().SetID_LianDui(reply.data ? reply.data->task_id : "");
}

/// The event waits, so that the new list is likely to be there when the window redraws.
void RefreshGradeTasks(HTTPNetMgr& net, const TaskSubmitRoot&) {
    net.SendTaskGrand_Level_GetRequest();
    Later(net, 0.5f, [] { FrameworkBoot::Event().Fire<HTTPMsgReceive_TaskSubmit_GrandLevelEventArgs>(); });
}

} // namespace

void HTTPNetMgr::SendTaskContinueRightCheckRequest(const Action& onSuccess, const Action& onFail,
                                                   std::string_view key) {
    static constexpr Endpoint<TaskTaskKeyRoot> endpoint{{Get, TaskPath, Silent},
                                                        {.then = RememberStreakTask}};
    m_pipeline->Send(endpoint, onSuccess, onFail, {.fields = {{"taskKey", key}}, .taskKey = key});
}

void HTTPNetMgr::SendTaskGetLuckyPocket2Request(const Action& onSuccess, const Action& onFail) {
    static constexpr Endpoint<TaskTaskKeyRoot> endpoint{
        {.method = Get, .path = "auth/task/a_lucky_red_packet2", .report = Silent, .failureClearsSlot = true},
        {.slot = &NetData::MsgReceive_QiangTanGuangGao}};
    m_pipeline->Send(endpoint, onSuccess, onFail);
}

void HTTPNetMgr::SendGetTaskIdRandomDoubleRequest(const Action& onSuccess, const Action& onFail) {
    static constexpr Endpoint<TaskTaskKeyRoot, HTTPMsgReceive_GetTaskIdRandomDoubleEventArgs> endpoint{
        {.method = Get, .path = "auth/task/a_bubble_gkjl_red_packet", .failureClearsSlot = true},
        {.slot = &NetData::MsgReceive_GetTaskIdRandomDouble}};
    m_pipeline->Send(endpoint, onSuccess, onFail,
                     {.fields = {{"pre_task_id", NetData::Instance().RandomPacketTaskId()}}});
}

void HTTPNetMgr::SendTask_GetDailyPickKeyAndIDRequest(const Action& onSuccess, const Action& onFail,
                                                      std::string_view key) {
    static constexpr Endpoint<TaskTaskKeyRoot> endpoint{{Get, TaskPath, FloatingMessage},
                                                        {.slot = &NetData::MsgRecieve_DailyPickKeyAndID}};
    m_pipeline->Send(endpoint, onSuccess, onFail, {.taskKey = key});
}

void HTTPNetMgr::SendTask_WithDrawADRequest(const Action& onSuccess, const Action& onFail) {
    static constexpr Endpoint<TaskTaskKeyRoot, HTTPMsgRecieve_WithDrawADEventArgs> endpoint{
        {Get, "auth/task/a_withdraw_ad", EventAndFloatingMessage, {.transfer = "网络错误"}},
        {.slot = &NetData::MsgReceive_MsgRecieve_WithDrawAD}};
    m_pipeline->Send(endpoint, onSuccess, onFail);
}

void HTTPNetMgr::SendTaskSubmitNormalTakeRequest(const Action& onSuccess, const Action& onFail,
                                                 std::string_view key, std::string_view id) {
    static constexpr Endpoint<TaskSubmitRoot> endpoint{{Post, SubmitPath, FloatingMessage}};
    m_pipeline->Send(endpoint, onSuccess, onFail, Submit(key, id));
}

void HTTPNetMgr::SendTaskSubmit_GrandLevelRequest(const Action& onSuccess, const Action& onFail,
                                                  std::string_view key, std::string_view id) {
    constexpr FailureTexts texts{.refusal = [](std::string) { return std::string("网络错误"); }};
    static constexpr Endpoint<TaskSubmitRoot> endpoint{{Post, SubmitPath, FloatingMessage, texts},
                                                       {.then = RefreshGradeTasks}};
    m_pipeline->Send(endpoint, onSuccess, onFail, Submit(key, id));
}

void HTTPNetMgr::SendTask_Submit_DailyPickRequest(const Action& onSuccess, const Action& onFail) {
    static constexpr Endpoint<TaskSubmitRoot> endpoint{
        {Post, SubmitPath, FloatingMessage},
        {.then = [](HTTPNetMgr& net, const auto&) { net.SendUserInfoRequest(); }}};
    const NetData& data = NetData::Instance();
    m_pipeline->Send(endpoint, onSuccess, onFail, Submit(data.DailyPickItemKey(), data.DailyPickItemID()));
}

void HTTPNetMgr::SendWithDrawDailyLoginSubmitRequest(const Action& onSuccess, const Action& onFail,
                                                     std::string_view key, std::string_view id) {
    static constexpr Endpoint<TaskSubmitRoot, HTTPMsgReceive_WithDrawDailyLoginSubmitEventArgs> endpoint{
        {Post, SubmitPath}, {.slot = &NetData::MsgReceive_WithDrawDailyLoginSubmit}};
    m_pipeline->Send(endpoint, onSuccess, onFail, Submit(key, id));
}

void HTTPNetMgr::SendWithdrawDailyTaskSubmitRequest(const Action& onSuccess, const Action& onFail,
                                                    std::string_view key, std::string_view id) {
    static constexpr Endpoint<TaskSubmitRoot, HTTPMsgReceive_WithdrawDailyTaskSubmitEventArgs> endpoint{
        {Post, SubmitPath}, {.slot = &NetData::MsgReceive_WithdrawDailyTaskSubmit}};
    m_pipeline->Send(endpoint, onSuccess, onFail, Submit(key, id));
}

void HTTPNetMgr::SendWithdrawLuckyCritTaskSubmitRequest(const Action& onSuccess, const Action& onFail,
                                                        std::string_view key, std::string_view id) {
    static constexpr Endpoint<TaskSubmitRoot, HTTPMsgReceive_WithdrawLuckyCritTaskSubmitEventArgs> endpoint{
        {Post, SubmitPath, EventAndFloatingMessage, RefusalsOnly},
        {.slot = &NetData::MsgReceive_WithdrawLuckyCritTaskSubmit,
         .then = [](HTTPNetMgr& net, const auto&) { net.SendTaskLucky_critRequest(); }}};
    m_pipeline->Send(endpoint, onSuccess, onFail, Submit(key, id));
}

} // namespace sorrelwick
