/*
 * Binds a WeChat account in three steps: authorise, ask who authorised until the token and open id
 * are both there, then send the identity to the server. Identify covers the first two and hands
 * the finished Wechat_UserInfo to its callback. The login entry and the withdrawal entry share
 * this path and differ in what follows it.
 */
#include "app/data/Wechat_UserInfo.h"
#include "economy/CashMgr.h"
#include "economy/common/Flows.h"
#include "game/GameRecords.h"
#include "game/login/GetMoneyLoginPhoneWindow.h"
#include "net/HTTPNetMgr.h"
#include "net/NetData.h"
#include "resources/Constant.h"
#include "services/share/ShareMgr.h"
#include "ui/popup/FloatMessage.h"
#include "ui/window/UIManager.h"

namespace sorrelwick {
namespace {

using OnIdentified = ActionOf<const Wechat_UserInfo&>;

/// WeChat may answer before it has the token and the open id.
constexpr int UserInfoAttempts = 10;
// In seconds. Ten attempts have nine pauses between them, so the failure message comes after about
// 4.5 seconds of waiting plus the time the answers take.
constexpr float UserInfoPause = 0.5f;

void FloatBindingFailed() {
    FloatMessage::Show(Constant::CashString::BindWeChatFailed);
}

// Each retry asks for the user again with the next attempt number; the tenth incomplete answer
// ends in the failure message. The token comes from a separate table, hence the test of both
// values. A missing nickname or avatar does not hold the binding up.
void AskWhoAuthorised(const OnIdentified& onIdentified, int attempt = 1) {
    ShareMgr::Instance()->GetWechatUserInfo([onIdentified, attempt](const ShareTable& user) {
        const Wechat_UserInfo identity{.openID = user["openid"],
                                       .token = ShareMgr::Instance()->GetWechatAutoInfo()["token"],
                                       .avatarAddress = user["headimgurl"],
                                       .nickName = user["nickname"]};
        if (!identity.token.empty() && !identity.openID.empty())
            onIdentified(identity);
        else if (attempt < UserInfoAttempts)
            Flows::After(UserInfoPause,
                         [onIdentified, attempt] { AskWhoAuthorised(onIdentified, attempt + 1); });
        else
            FloatBindingFailed();
    });
}

void Identify(const OnIdentified& onIdentified) {
    ShareMgr::Instance()->WechatAuth([onIdentified] { AskWhoAuthorised(onIdentified); }, &FloatBindingFailed,
                                     &FloatBindingFailed);
}

void Bind(const Wechat_UserInfo& identity, const Action& onBound) {
    WechatBinding binding;
    binding.accessToken = identity.token;
    binding.nickName = identity.nickName;
    binding.avatar = identity.avatarAddress;
    binding.openId = identity.openID;
    // An answer to the request is not yet a binding: BindSuccess decides whether onBound runs, and
    // otherwise the player reads the server's own description.
    HTTPNetMgr::Instance()->SendWithdrawAccountBindWechatRequest(binding, [onBound] {
        const NetData& server = NetData::Instance();
        FloatMessage::Show(server.BindSuccess() ? Constant::CashString::BindWeChatSuccess
                                                : server.BindDesc());
        if (server.BindSuccess())
            onBound();
    });
}

// Runs after a successful binding. The products are requested in any case, the phone window opens
// only if an identity card is needed and no phone is bound.
void PrepareWithdrawal() {
    HTTPNetMgr::Instance()->SendWithdrawProductsRequest();
    if (CashMgr::Instance().IsNeedIDCard() && !NetData::Instance().IsBindPhone())
        UIManager::OpenUIWindow<GetMoneyLoginPhoneWindow>();
}

} // namespace

void CashMgr::OnClickBindWechat_Login(const Action& bindWxSuccess) {
    // Authorisation comes first even for a logged-in player; only the binding request is left out
    // then.
    Identify([bindWxSuccess](const Wechat_UserInfo& identity) {
        if (LoginRecords::HasLoggedIn())
            bindWxSuccess();
        else
            Bind(identity, bindWxSuccess);
    });
}

void CashMgr::OnClickBindWechat() {
    Identify([](const Wechat_UserInfo& identity) { Bind(identity, &PrepareWithdrawal); });
}

} // namespace sorrelwick
