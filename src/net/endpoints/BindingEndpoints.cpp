#include "kernel/crypto/Encrypt.h"
#include "net/endpoints/Steps.h"
#include "net/records/UserRecords.h"
#include "platform/storage/Settings.h"

namespace sorrelwick {

namespace {

using enum FailureReport;
using enum HttpMethod;

constexpr FailureTexts PhoneTexts{.transfer = "ResponseFail", .timeOut = "TimeOutFail"};

std::string EncipherIdNumber(std::string_view number) {
    return number.empty() ? "" : Encrypt::DESEnCode(number, Settings::GetString("idCardDesKey"));
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::string ExplainWalletRefusal(std::string desc) {
    ReplaceAll(desc, "微信账号不可重复", "该微信已被其他账号绑定");
    ReplaceAll(desc, "支付宝账号不可重复", "该支付宝已被其他账号绑定");
    return desc;
}

constexpr Route WalletRoute(std::string_view path, std::string_view failureText) {
    return {Post, path, EventAndFloatingMessage, {failureText, failureText, ExplainWalletRefusal}};
}

void RefreshAccountAfter(HTTPNetMgr& net, float seconds) {
    Later(net, seconds, [&net] { net.SendWithdrawAccountInfoRequest(); });
}

/// A new binding can change which products are on offer.
void RefreshProducts(HTTPNetMgr& net, ProductType wallet) {
    const Action refreshUser{&net, [&net] { net.DelayRefreshUserInfoDataFromNet(0.1f); }};
    if (wallet == ProductType::wechat) {
        net.SendWithdrawProductsRequest(refreshUser, {}, wallet);
        net.SendCouponWithdrawProductsRequest({}, {}, wallet);
    } else {
        net.SendWithdrawProductAlipayRequest(refreshUser, {}, wallet);
        net.SendCouponWithdrawProductsAliRequest({}, {}, wallet);
    }
}

void ShowDeclined(const Envelope& reply) {
    if (!reply.desc.empty())
        INetHost::Current().FloatText(reply.desc);
}

void OnWechatAnswer(HTTPNetMgr& net, const WithdrawAccountBindWechatRoot& reply) {
    if (!reply.data)
        return ShowDeclined(reply);
    NetData::Instance().TempSetWithdrawAccountBindWx();
    RefreshAccountAfter(net, 0.1f);
    Later(net, 0.2f, [&net] {
        if (NetData::Instance().IsChoseWx())
            RefreshProducts(net, ProductType::wechat);
    });
    INetHost::Current().CountEvent("bind_wechat_success");
}

void OnAlipayAnswer(HTTPNetMgr& net, const WithdrawAccountBindAlipayRoot& reply) {
    if (!reply.data)
        return ShowDeclined(reply);
    RefreshAccountAfter(net, 0.1f);
}

void OnWithdrawalCardBound(HTTPNetMgr& net, const Task_YoungAgeLimit_PostRoot&) {
    net.SendWithdrawProductsRequest({&net, [&net] { net.SendWithdrawAccountInfoRequest(); }});
}

void OnAccountCardBound(HTTPNetMgr& net, const AccountBindIdCardRoot&) {
    Later(net, 0.1f, [&net] { net.SendUserIdCardAuthenticationRequest(); });
}

void OnAuthentication(HTTPNetMgr& net, const UserIdCardAuthenticationRoot& reply) {
    if (!reply.data || reply.data->result != 1)
        return;
    RefreshAccountAfter(net, 0.1f);
    Later(net, 0.2f, [&net] {
        RefreshProducts(net, NetData::Instance().IsChoseWx() ? ProductType::wechat : ProductType::alipay);
    });
}

void HandOnIdentity(HTTPNetMgr&, const Task_YoungAgeLimit_GetRoot& reply) {
    if (reply.data)
        INetHost::Current().SetIdentity(*reply.data);
}

} // namespace

void HTTPNetMgr::SendWithdrawAccountBindWechatRequest(const WechatBinding& binding, const Action& onSuccess,
                                                      const Action& onFail) {
    static constexpr Endpoint<WithdrawAccountBindWechatRoot,
                              HTTPMsgReceive_WithdrawAccountBindWechatEventArgs>
        endpoint{WalletRoute("auth/withdraw/account/bind/wx", "绑定微信失败"),
                 {.slot = &NetData::MsgReceive_WithdrawAccountBindWechat, .then = OnWechatAnswer}};
    m_pipeline->Send(endpoint, onSuccess, onFail,
                     {.fields = {{"access_token", binding.accessToken},
                                 {"real_name", binding.realName},
                                 {"wx_nickname", binding.nickName},
                                 {"wx_avatar", binding.avatar},
                                 {"id_no", EncipherIdNumber(binding.idNo)},
                                 {"open_id", binding.openId}}});
}

void HTTPNetMgr::SendWithdrawAccountBindAlipayRequest(std::string_view realName, std::string_view idNo,
                                                      std::string_view aliAccount, const Action& onSuccess,
                                                      const Action& onFail) {
    static constexpr Endpoint<WithdrawAccountBindAlipayRoot,
                              HTTPMsgReceive_WithdrawAccountBindAlipayEventArgs>
        endpoint{WalletRoute("auth/withdraw/account/bind/alipay", "绑定支付宝失败"),
                 {.slot = &NetData::MsgReceive_WithdrawAccountBindAlipay, .then = OnAlipayAnswer}};
    // This route alone takes the number unenciphered.
    m_pipeline->Send(endpoint, onSuccess, onFail,
                     {.fields = {{"real_name", realName}, {"id_no", idNo}, {"ali_account", aliAccount}}});
}

void HTTPNetMgr::SendTaskWithDrawBindPhoneSyRequest(const Action& onSuccess, const Action& onFail,
                                                    std::string_view token) {
    static constexpr Endpoint<TaskWithDrawBindPhoneSyRoot, HTTPMsgReceive_TaskWithDrawBindPhoneEventArgs>
        endpoint{{Post, "auth/withdraw/account/bind/phone_sy", FloatingMessage, PhoneTexts}};
    m_pipeline->Send(endpoint, onSuccess, onFail, {.fields = {{"token", token}}});
}

void HTTPNetMgr::SendTaskWithDrawBindPhoneTicket_PostRequest(const Action& onSuccess, const Action& onFail,
                                                             std::string_view phoneNum) {
    static constexpr Endpoint<TaskWithDrawBindPhoneTicket_PostRoot,
                              HTTPMsgReceive_TaskWithDrawBindPhoneTicketEventArgs>
        endpoint{{Post, "auth/withdraw/account/phone/ticket", FloatingMessage, PhoneTexts}};
    m_phoneNum = phoneNum;
    m_pipeline->Send(endpoint, onSuccess, onFail,
                     {.fields = {{"phone", m_phoneNum}, {"area_code", "86"}, {"type", "sms"}}});
}

void HTTPNetMgr::SendTaskWithDrawBindPhone_PostRequest(const Action& onSuccess, const Action& onFail,
                                                       std::string_view ticket) {
    static constexpr Endpoint<TaskWithDrawBindPhone_PostRoot, HTTPMsgReceive_TaskWithDrawBindPhoneEventArgs>
        endpoint{{Post, "auth/withdraw/account/bind/phone", FloatingMessage, PhoneTexts},
                 {.then = [](HTTPNetMgr& net, const auto&) { RefreshAccountAfter(net, 0.3f); }}};
    m_pipeline->Send(endpoint, onSuccess, onFail, {.fields = {{"phone", m_phoneNum}, {"ticket", ticket}}});
}

void HTTPNetMgr::SendTask_YoungAgeLimit_PostRequest(const Action& onSuccess, const TextAction& onFail,
                                                    std::string_view name, std::string_view idNo) {
    static constexpr Endpoint<Task_YoungAgeLimit_PostRoot, HTTPMsgRecieve_YoungAgeLimitEventArgs> endpoint{
        {Post, "auth/withdraw/account/bind/id_card", Event, {.transfer = "网络错误", .timeOut = "请求超时"}},
        {.slot = &NetData::MsgRecieve_YoungAgeLimit, .then = OnWithdrawalCardBound}};
    m_pipeline->Send(endpoint, onSuccess, WithText(onFail),
                     {.fields = {{"real_name", name}, {"id_no", EncipherIdNumber(idNo)}}});
}

void HTTPNetMgr::SendTask_YoungAgeLimit_GetRequest(const Action& onSuccess, const Action& onFail) {
    static constexpr Endpoint<Task_YoungAgeLimit_GetRoot> endpoint{
        {Get, "auth/user/id_card/anti_addiction", Silent}, {.then = HandOnIdentity}};
    m_pipeline->Send(endpoint, onSuccess, onFail);
}

void HTTPNetMgr::SendAccountBindIdCardRequest(std::string_view name, std::string_view idNum,
                                              const Action& onSuccess, const Action& onFail) {
    static constexpr Endpoint<AccountBindIdCardRoot, HTTPMsgReceive_AccountBindIdCardEventArgs> endpoint{
        {Post, "auth/account/bind/id_card", EventAndFloatingMessage},
        {.slot = &NetData::MsgReceive_AccountBindIdCard, .then = OnAccountCardBound}};
    m_pipeline->Send(endpoint, onSuccess, onFail,
                     {.fields = {{"real_name", name}, {"id_no", EncipherIdNumber(idNum)}}});
}

void HTTPNetMgr::SendUserIdCardAuthenticationRequest(const Action& onSuccess, const Action& onFail) {
    static constexpr Endpoint<UserIdCardAuthenticationRoot, HTTPMsgReceive_UserIdCardAuthenticationEventArgs>
        endpoint{{Get, "auth/user/id_card/authentication"},
                 {.slot = &NetData::MsgReceive_UserIdCardAuthentication, .then = OnAuthentication}};
    m_pipeline->Send(endpoint, onSuccess, onFail);
}

} // namespace sorrelwick
