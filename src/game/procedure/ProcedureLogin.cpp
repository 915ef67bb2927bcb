/*
 * Holds the game in its login state until m_isGotoNext is set, which the next update turns into
 * the change to the launch state. Entering asks for the account, and the first good reply decides:
 * a player who has logged in before goes straight on, and for others the remote switch either lets
 * play start or brings up the login window and prepares the one-key login. WeChat, one key and SMS
 * code all end in FinishLogin. When one key fails, the SMS code takes its place.
 */
#include "game/procedure/ProcedureLogin.h"

#include "app/AppBoot.h"
#include "app/config/VantleMgr.h"
#include "economy/CashMgr.h"
#include "economy/common/Flows.h"
#include "game/GameRecords.h"
#include "game/login/GetMoneyLoginPhoneWindow.h"
#include "game/login/GetMoneyLoginWindow.h"
#include "game/onekey/ChuanLanCallback.h"
#include "game/onekey/OneKeyAuthMgr.h"
#include "kernel/event/IEventManager.h"
#include "net/NetData.h"
#include "net/NetEvents.h"
#include "services/analytics/IDataAnalyzeManager.h"
#include "ui/window/UIManager.h"

namespace sorrelwick {
namespace {

using AccountInfoEvent = HTTPMsgReceive_WithdrawAccountInfoEventArgs;

// Keeps a request that fails over and over from being sent again at once: at 0.1 seconds there are
// at most about ten tries a second.
constexpr float RequestPause = 0.1f;
constexpr int TokenBindRetries = 3;

void Count(std::string_view event) {
    AppBoot::DataAnalyze().CustomEventCount(event);
}

} // namespace

void ProcedureLogin::OnEnter(GameFsm&) {
    // Subscribed before the request goes out, so its reply cannot be missed. OnLeave has to name
    // the same target and method to undo this.
    AppBoot::Event().Subscribe<AccountInfoEvent>({this, &ProcedureLogin::OnWithdrawAccountInfo});
    LoginRecords::IsChuangLanFailure.Set(false);
    m_isGotoNext = false;
    Flows::RefreshAccountAfter(RequestPause);
}

void ProcedureLogin::OnUpdate(GameFsm& fsm, float, float) {
    // The callbacks that allow play have no machine at hand, so they set the flag and the change
    // of state is made here.
    if (m_isGotoNext)
        GoToGameProcedureLaunch(fsm);
}

void ProcedureLogin::OnLeave(GameFsm&, bool) {
    AppBoot::Event().Unsubscribe<AccountInfoEvent>({this, &ProcedureLogin::OnWithdrawAccountInfo});
}

void ProcedureLogin::OnWithdrawAccountInfo(const AccountInfoEvent& reply) {
    // Asks again without limit, as the login does not start until a reply succeeds.
    if (!reply.isSuccess)
        return Flows::RefreshAccountAfter(RequestPause);

    if (NetData::Instance().IsBindPhone())
        LoginRecords::IsBindPhone.Set();
    if (NetData::Instance().IsBindWechat())
        LoginRecords::IsBindWX.Set();
    // BindPhone has the account refreshed once more, and a reply to that can arrive here too. The
    // login must not start a second time.
    if (!m_isStartLogin && IsWaiting())
        LoginWxOrPhone();
}

void ProcedureLogin::LoginWxOrPhone() {
    m_isStartLogin = true;
    // The reply has just been written to the records, so a binding known only to the server counts
    // here as well. This check has to stay behind those writes.
    if (LoginRecords::HasLoggedIn())
        return GoToNext();
    VantleMgr::Instance()->LoadVantle_AutoReconnect_HaveLoginProcedure(
        {this, &ProcedureLogin::OnLoginSwitchLoaded}, {this, &ProcedureLogin::GoToNext});
}

void ProcedureLogin::OnLoginSwitchLoaded() {
    // Play does not wait for a second attempt; when that one asks for a login, the window comes over the
    // game.
    if (NetData::Instance().HaveLoginProcedure() != 1)
        return GoToNext();

    // Success and failure both open the window, so a phone switch that cannot be loaded does not
    // leave the player without a way to log in.
    VantleMgr::Instance()->LoadVantle_AutoReconnect_HavePhoneLogin({this, &ProcedureLogin::OpenLoginWindow},
                                                                   {this, &ProcedureLogin::OpenLoginWindow});
    if (LoginRecords::IsChuangLanFailure.Get())
        m_chuanLanFail = true;
    else
        ChuangLanInit();
}

void ProcedureLogin::OpenLoginWindow() {
    // The phone switch reports each failed attempt, and it may do so after the player has logged in.
    if (!LoginRecords::HasLoggedIn() && !UIManager::GetUI<GetMoneyLoginWindow>())
        UIManager::OpenUIWindow<GetMoneyLoginWindow>({this});
}

void ProcedureLogin::ChuangLanInit() {
    // The steps are chained: the number is fetched in advance only once Init has succeeded, and a
    // failure of either gives up one key.
    OneKeyAuthMgr::Instance().Init(ChuanLanCallback::Create({this, &ProcedureLogin::ChuangLanPreGetPhone},
                                                            {this, &ProcedureLogin::GiveUpOneKey}));
}

void ProcedureLogin::ChuangLanPreGetPhone() {
    OneKeyAuthMgr::Instance().PreGetPhoneInfo(
        ChuanLanCallback::Create({}, {this, &ProcedureLogin::GiveUpOneKey}));
}

void ProcedureLogin::GiveUpOneKey() {
    m_chuanLanFail = true;
    LoginRecords::IsChuangLanFailure.Set();
}

void ProcedureLogin::ChuangLanOneKeyAuth() {
    // The page and the authorisation share this failure handler. The third listener hears the wish
    // for another number, which leads to the SMS code.
    const ChuanLanCallback::ResultAction onFail{this, &ProcedureLogin::OnOneKeyPageFailed};
    OneKeyAuthMgr::Instance().OneKeyAuth(
        ChuanLanCallback::Create([] { Count("login_OneKeyWindow"); }, onFail),
        ChuanLanCallback::Create({this, &ProcedureLogin::OnOneKeyAuthorised}, onFail),
        ChuanLanCallback::Create({this, &ProcedureLogin::LoginPhoneByCode}));
}

void ProcedureLogin::OnOneKeyPageFailed(const OneKeyResult& result) {
    // A player who cancels has not met a failure: no SMS window opens, and one key stays on offer.
    if (result.IsCancelled())
        return;
    LoginPhoneByCode();
    LoginRecords::IsChuangLanFailure.Set();
}

void ProcedureLogin::OnOneKeyAuthorised() {
    Count("login_clickOneKeyLogin");
    BindToken({this, [this] {
                   Count("login_OneKeyLoginSuccess");
                   BindPhone();
               }});
}

void ProcedureLogin::BindToken(const Action& onSuccess) {
    // The token is read anew for each attempt. The bridge stored it before it told the
    // authorisation listener, so the first attempt already finds it.
    CashMgr::Instance().BindChuangLanPhone_Login(onSuccess, {this, &ProcedureLogin::BindPhoneFailure},
                                                 OneKeyAuthMgr::Instance().GetAuthToken().value_or(""));
}

void ProcedureLogin::BindPhoneFailure() {
    Flows::After(RequestPause, {this, &ProcedureLogin::RetryBindToken});
}

void ProcedureLogin::RetryBindToken() {
    // Failures one to three send the token again and the fourth gives up, which makes four
    // attempts in all.
    if (++m_bindPhoneFailureCount <= TokenBindRetries)
        return BindToken({this, &ProcedureLogin::BindPhone});
    GiveUpOneKey();
    LoginPhoneByCode();
}

void ProcedureLogin::LoginPhoneByCode() {
    const Action onBound{this, [this] {
                             Count("login_yanzhengmaLoginSuccess");
                             BindPhone();
                         }};
    UIManager::OpenUIWindow<GetMoneyLoginPhoneWindow>({onBound});
}

void ProcedureLogin::BindPhone() {
    LoginRecords::IsBindPhone.Set();
    Flows::RefreshAccountAfter(RequestPause);
    FinishLogin();
}

void ProcedureLogin::BindWxSuccess() {
    LoginRecords::IsBindWX.Set();
    Count("login_WxLoginSuccess");
    FinishLogin();
}

void ProcedureLogin::FinishLogin() {
    // This only sets a flag, so the refresh below is still scheduled from within the login state.
    GoToNext();
    Flows::RefreshUserInfoAfter(0.5f);
}

void ProcedureLogin::GoToGameProcedureLaunch(GameFsm& fsm) {
    ChangeState<GameProcedureLaunch>(fsm);
    LoginRecords::HasGameProcedureLaunch.Set();
    // There is no window to close when an earlier login or the remote switch let the player
    // through.
    if (UIManager::GetUI<GetMoneyLoginWindow>())
        UIManager::CloseAndDestroyUIWindow<GetMoneyLoginWindow>();
}

} // namespace sorrelwick
