#include "net/endpoints/Steps.h"
#include "net/records/RewardRecords.h"
#include "resources/Constant.h"

namespace sorrelwick {

namespace {

using enum FailureReport;
using enum HttpMethod;

void RefreshAfterReceiving(HTTPNetMgr& net, const SavingBoxReceiveRoot&) {
    net.SendSavingBoxRequest();
    net.DelayRefreshUserInfoDataFromNet(1);
}

} // namespace

void HTTPNetMgr::SendTaskDailyLoginRequest(const Action& onSuccess, const Action& onFail) {
    static constexpr Endpoint<TaskDailyLoginRoot, HTTPMsgReceive_TaskDailyLoginEventArgs> endpoint{
        {Get, "auth/task/daily/login"}, {.slot = &NetData::MsgReceive_TaskDailyLogin}};
    m_pipeline->Send(endpoint, onSuccess, onFail);
}

void HTTPNetMgr::SendTaskEveryDay1stAboardRequest(const Action& onSuccess, const Action& onFail) {
    static constexpr Endpoint<TaskEveryDay1stAboardRoot, HTTPMsgReceive_TaskEveryDay1stAboardEventArgs>
        endpoint{{Get, "auth/task/a_daily_reward"}, {.slot = &NetData::MsgReceive_TaskEveryDay1stAboard}};
    m_pipeline->Send(endpoint, onSuccess, onFail,
                     {.fields = {{"taskKey", Constant::Net::Task_Daily_Reward}}});
}

void HTTPNetMgr::SendTaskInspire_TimesRequest(const Action& onSuccess, const Action& onFail) {
    static constexpr Endpoint<TaskInspire_TimesRoot, HTTPMsgReceive_TaskInspire_TimesEventArgs> endpoint{
        {Get, "auth/task/inspire_times"}, {.slot = &NetData::MsgReceive_TaskInspire_Times}};
    m_pipeline->Send(endpoint, onSuccess, onFail);
}

void HTTPNetMgr::SendTaskLucky_critRequest(const Action& onSuccess, const Action& onFail) {
    static constexpr Endpoint<TaskLucky_critRoot, HTTPMsgReceive_TaskLucky_critEventArgs> endpoint{
        {Get, "auth/task/lucky_crit"}, {.slot = &NetData::MsgReceive_TaskLucky_crit}};
    m_pipeline->Send(endpoint, onSuccess, onFail);
}

void HTTPNetMgr::SendLotteryDrawInfoRequest(const Action& onSuccess, const Action& onFail) {
    static constexpr Endpoint<LotteryDrawInfoRoot, HTTPMsgReceive_LotteryDrawInfoEventArgs> endpoint{
        {Get, "auth/lottery/draw/info", Silent}, {.slot = &NetData::MsgReceive_LotteryDrawInfo}};
    m_lotteryDrawInfoSentAt = UnixSeconds();
    m_pipeline->Send(endpoint, onSuccess, onFail);
}

void HTTPNetMgr::SendLotteryDrawRequest(const Action& onSuccess, const Action& onFail) {
    static constexpr Endpoint<LotteryDrawRoot, HTTPMsgReceive_LotteryDrawEventArgs> endpoint{
        {Post, "auth/lottery/draw", Silent}, {.slot = &NetData::MsgReceive_LotteryDraw}};
    m_pipeline->Send(endpoint, onSuccess, onFail);
}

void HTTPNetMgr::SendLotteryDrawAwardMoneyRequest(std::string_view awardId, const Action& onSuccess,
                                                  const Action& onFail) {
    static constexpr Endpoint<LotteryDrawAwardMoneyRoot, HTTPMsgReceive_LotteryDrawAwardMoneyEventArgs>
        endpoint{{Post, "auth/lottery/draw/award/money", Silent},
                 {.slot = &NetData::MsgReceive_LotteryDrawAwardMoney}};
    m_pipeline->Send(endpoint, onSuccess, onFail, {.fields = {{"award_id", awardId}}});
}

void HTTPNetMgr::SendSavingBoxRequest(const Action& onSuccess, const Action& onFail) {
    static constexpr Endpoint<SavingBoxRoot, HTTPMsgReceive_SavingBoxEventArgs> endpoint{
        {Get, "auth/savingbox"}, {.slot = &NetData::MsgReceive_SavingBox}};
    m_pipeline->Send(endpoint, onSuccess, onFail);
}

void HTTPNetMgr::SendSavingBoxReceiveRequest(const Action& onSuccess, const Action& onFail) {
    static constexpr Endpoint<SavingBoxReceiveRoot, HTTPMsgReceive_SavingBoxReceiveEventArgs> endpoint{
        {Post, "auth/savingbox/receive"},
        {.slot = &NetData::MsgReceive_SavingBoxReceive, .then = RefreshAfterReceiving}};
    m_pipeline->Send(endpoint, onSuccess, onFail);
}

void HTTPNetMgr::SendTaskGrand_Level_GetRequest(const Action& onSuccess, const Action& onFail) {
    static constexpr Endpoint<TaskGrand_Level_GetRoot, HTTPMsgReceive_TaskGrand_Level_GetEventArgs> endpoint{
        {Get, "auth/task/grand_level"}, {.slot = &NetData::TaskGrand_Level_GetData}};
    m_pipeline->Send(endpoint, onSuccess, onFail);
}

void HTTPNetMgr::SendTask_DailyPickRequest(const Action& onSuccess, const Action& onFail) {
    static constexpr Endpoint<Task_DailyPickRoot, HTTPMsgReceive_DailyPickEventArgs> endpoint{
        {Get, "auth/task/daily_pick"}, {.slot = &NetData::MsgRecieve_DailyPick}};
    m_pipeline->Send(endpoint, onSuccess, onFail);
}

void HTTPNetMgr::SendTask_Daily_Task_GetRequest(const Action& onSuccess, const Action& onFail) {
    static constexpr Endpoint<Task_Daily_Task_GetRoot, HTTPMsgReceive_TaskDailyEventArgs> endpoint{
        {Get, "auth/task/daily_task"}, {.slot = &NetData::MsgRecieve_UserDailyTask}};
    NetData::Instance().SetRequestTimer_DailyTask(UnixSeconds());
    m_pipeline->Send(endpoint, onSuccess, onFail);
}

} // namespace sorrelwick
