#include "kernel/log/Log.h"
#include "kernel/record/IDataRecordHelper.h"
#include "net/LoginChain.h"
#include "net/endpoints/Steps.h"
#include "net/pipeline/CommonParams.h"
#include "net/records/UserRecords.h"
#include "platform/http/Url.h"
#include "resources/Constant.h"

namespace sorrelwick {

namespace {

using enum FailureReport;
using enum HttpMethod;

constexpr int BlockedStatus = 2100;
constexpr int DailyCapRule = 5;

void OfferUpdate(HTTPNetMgr&, const VersionCheckRoot& reply) {
    if (!reply.data || !reply.data->update_flag)
        return;
    const VersionCheckData& offer = *reply.data;
    if (Url::IsWeb(offer.ver_link))
        INetHost::Current().ShowNativeUpdatePrompt(
            {offer.ver_link, offer.title, offer.ver_desc, offer.force_flag == 1});
    else
        Log::Error("An update was offered without a web address.");
}

Verdict JudgeLogin(const LoginVisitorRoot& reply) {
    const bool namesPlayer = reply.data && !reply.data->open_uid.empty();
    return reply.status == Envelope::Success && namesPlayer ? Verdict::Accepted : Verdict::Refused;
}

void ApplyUserInfo(HTTPNetMgr& net, const UserInfoRoot& reply) {
    if (reply.data && reply.data->ad_info &&
        reply.data->ad_info->daily_inspire_num >= net.Daily_Max_RewardNum)
        INetHost::Current().ForbidRewarded(DailyCapRule);
    AnnounceUserData();
}

void QuitAsBlocked() {
    INetHost::Current().Records().SetBool(Constant::Procedure::HasGameProcedureLaunch, false);
    INetHost::Current().SaveAppData();
    INetHost::Current().Quit();
}

Verdict JudgeRisk(const UserRiskCheckRoot& reply) {
    if (reply.status != BlockedStatus)
        return reply.status == Envelope::Success ? Verdict::Accepted : Verdict::Refused;
    INetHost::Current().ShowNotice({"通知", reply.desc, "确定"}, &QuitAsBlocked);
    return Verdict::Intercepted;
}

} // namespace

void HTTPNetMgr::SendVersionCheckRequest(const Action& onSuccess, const Action& onFail) {
    static constexpr Endpoint<VersionCheckRoot, HTTPMsgReceive_VersionCheckEventArgs> endpoint{
        {Get, "version/check"}, {.slot = &NetData::MsgReceive_VersionCheck, .then = OfferUpdate}};
    m_pipeline->Send(endpoint, onSuccess, onFail);
}

void HTTPNetMgr::SendLoginVisitorRequest(const Action& onSuccess, const Action& onFail) {
    constexpr auto remember = [](HTTPNetMgr& net, const LoginVisitorRoot& reply) {
        net.m_common->SetOpenUid(reply.data->open_uid);
        INetHost::Current().Records().SetString("open_uid", reply.data->open_uid);
        INetHost::Current().Records().SetString("uid", std::to_string(reply.data->uid));
        net.m_login->OnLoggedIn();
    };
    static constexpr Endpoint<LoginVisitorRoot, HTTPMsgReceive_LoginVisitorEventArgs> endpoint{
        {Post, "login/visitor"},
        {.slot = &NetData::MsgReceive_LoginVisitor, .then = remember, .judge = JudgeLogin}};
    m_pipeline->Send(endpoint, onSuccess, onFail);
}

void HTTPNetMgr::SendUserInfoRequest(const Action& onSuccess, const Action& onFail) {
    static constexpr Endpoint<UserInfoRoot, HTTPMsgReceive_UserInfoEventArgs> endpoint{
        {Get, "auth/user/info"}, {.slot = &NetData::MsgReceive_UserInfo, .then = ApplyUserInfo}};
    m_pipeline->Send(endpoint, onSuccess, onFail);
}

void HTTPNetMgr::DelayRefreshUserInfoDataFromNet(float seconds) {
    Later(*this, seconds, [this] { SendUserInfoRequest(); });
}

void HTTPNetMgr::SendUserRiskCheckRequest(const Action& onSuccess, const StateAction& onFail) {
    static constexpr Endpoint<UserRiskCheckRoot> endpoint{{Get, "auth/user/risk/check", Silent},
                                                          {.judge = JudgeRisk}};
    const auto quitIfRefused = [onFail](const RequestFailure& failure) {
        onFail(failure.state);
        if (failure.state == HTTPMsgStateType::StatusFail)
            INetHost::Current().ShowNotice({"登陆失败", failure.text, "确定"},
                                           [] { INetHost::Current().Quit(); });
    };
    m_pipeline->Send(endpoint, onSuccess, quitIfRefused);
}

void HTTPNetMgr::SendUserInviteRequest(std::string_view inviteCode, const Action& onSuccess,
                                       const TextAction& onFail) {
    static constexpr Endpoint<UserInviteRoot, HTTPMsgReceive_UserInviteEventArgs> endpoint{
        {Post, "auth/user/invite", Event, {.transfer = "网络连接失败"}},
        {.slot = &NetData::MsgReceive_UserInvite, .then = RefreshUserInfoAfter<100>}};
    m_pipeline->Send(endpoint, onSuccess, WithText(onFail), {.fields = {{"invite_code", inviteCode}}});
}

void HTTPNetMgr::SendUserLogoutRequest(std::string_view reason, const Action& onSuccess,
                                       const Action& onFail) {
    static constexpr Endpoint<UserLogoutRoot, HTTPMsgReceive_UserLogoutEventArgs> endpoint{
        {Post, "auth/user/logoff"}, {.slot = &NetData::MsgReceive_UserLogout}};
    m_pipeline->Send(endpoint, onSuccess, onFail, {.fields = {{"reason", reason}}});
}

void HTTPNetMgr::SendWordCheckRequest(std::string_view content, const Action& onSuccess,
                                      const Action& onFail) {
    static constexpr Endpoint<WordCheckRoot, HTTPMsgReceive_WordCheckEventArgs> endpoint{
        {Post, "word/check"}, {.slot = &NetData::MsgReceive_WordCheck}};
    m_pipeline->Send(endpoint, onSuccess, onFail, {.fields = {{"content", content}}});
}

void HTTPNetMgr::SendAuthUserBlackRequest(const Action& onSuccess, const Action& onFail) {
    static constexpr Endpoint<AuthUserBlackRoot, HTTPMsgReceive_AuthUserBlackEventArgs> endpoint{
        {Post, "auth/user/black"}, {.slot = &NetData::MsgReceive_AuthUserBlack}};
    m_pipeline->Send(endpoint, onSuccess, onFail, {.fields = {{"reason_type", "8"}}});
}

} // namespace sorrelwick
