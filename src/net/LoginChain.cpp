/*
 * Runs the login as a series of callbacks, each sending the next request and naming its handlers.
 * A successful login continues in `OnLoggedIn`, not in an action passed with the request. Failures
 * that need the player meet in `CannotLogin`, whose notice leads back to `LogInAgain`. Apart from
 * the chain, a mutex guards the actions queued for its end.
 */
#include "net/LoginChain.h"

#include "kernel/singleton/UniUpdater.h"
#include "kernel/timer/ITimerManager.h"
#include "net/HTTPNetMgr.h"
#include "net/NetEvents.h"
#include "net/pipeline/CommonParams.h"

namespace sorrelwick {

namespace {

/// The economy's first reads go out twice; they are harmless to repeat.
constexpr int EconomyStarts = 2;

bool IsOffline() {
    return Reachability::Current() == NetworkReachability::NotReachable;
}

} // namespace

// Without a device id nothing is sent; the parameters are read again every half second, without
// limit. The early return also keeps the reachability watch from being registered on each of those
// rounds.
void LoginChain::Start() {
    if (!m_common.HasDeviceId()) {
        Later(0.5f, [this] {
            m_common.InitCommonParams();
            Start();
        });
        return;
    }

    m_net.SendVersionCheckRequest({}, {this, &LoginChain::OnFirstVersionCheckFail});
    Later(0.1f, [this] { m_net.SendLoginVisitorRequest({}, {this, &LoginChain::OnUserFirstLoginFail}); });
    INetHost::Current().WatchReachability({this, &LoginChain::OnReachablityChanged});
}

// The second check carries no actions, so another failure goes unnoticed and never holds up the
// login.
void LoginChain::OnFirstVersionCheckFail() {
    if (!IsOffline())
        m_net.SendVersionCheckRequest();
}

void LoginChain::OnUserFirstLoginFail() {
    if (IsOffline())
        CannotLogin();
    else
        LogInAgain();
}

void LoginChain::LogInAgain() {
    m_net.SendLoginVisitorRequest({}, {this, &LoginChain::CannotLogin});
}

void LoginChain::CannotLogin() {
    m_reconnectNotice.Ask({this, &LoginChain::LogInAgain});
}

void LoginChain::OnLoggedIn() {
    INetHost::Current().UserLoginDone();
    Later(0.1f, [this] {
        m_net.SendUserInfoRequest({this, &LoginChain::OnUserInfoDoneTodo},
                                  {this, &LoginChain::OnUserInfoRequestFail});
    });
}

// Unlike the first login failure, this one is retried without asking whether the device is
// offline.
void LoginChain::OnUserInfoRequestFail() {
    m_net.SendUserInfoRequest({this, &LoginChain::OnUserInfoDoneTodo}, {this, &LoginChain::CannotLogin});
}

void LoginChain::OnUserInfoDoneTodo() {
    m_net.SendUserRiskCheckRequest({this, &LoginChain::OnUserRiskCheck},
                                   {this, &LoginChain::OnUserRiskCheckFail});
}

void LoginChain::OnUserRiskCheckFail(HTTPMsgStateType state) {
    if (state != HTTPMsgStateType::StatusFail)
        CannotLogin();
}

void LoginChain::OnUserRiskCheck() {
    INetHost::Current().UserInfoDone();
    Later(0.05f, [this] { LoginActionsTodo(); });
    Later(0.1f, [this] { m_net.SendGameRankUserRequest(); });
    Later(0.2f, [this] { m_net.SendWithdrawAccountInfoRequest(); });
    for (int start = 0; start < EconomyStarts; ++start)
        FrameworkBoot::Timer().Post2Real({this, [] { INetHost::Current().StartEconomy(); }}, 0.4f);
}

// Empty actions are dropped here, so `LoginActionsTodo` need not test for them.
void LoginChain::ExecuteLoginTodoAction(Action action) {
    if (!action)
        return;
    const std::lock_guard lock(m_todoMutex);
    m_todo.push_back(std::move(action));
}

void LoginChain::LoginActionsTodo() {
    const std::lock_guard lock(m_todoMutex);
    // A running action may queue another, which can reallocate the vector: hence the index and the
    // copy instead of iterators or references. The size is read anew each round, so if the first
    // of two actions adds a third, all three run before the clear.
    for (std::size_t index = 0; index < m_todo.size(); ++index)
        Guarded(Action(m_todo[index]));
    m_todo.clear();
}

void LoginChain::OnReachablityChanged(NetworkReachability reachability) {
    if (reachability == NetworkReachability::NotReachable)
        CheckNetworkState();
}

void LoginChain::CheckNetworkState() {
    // The answer to the notice goes through the updater instead of calling `CheckNetworkState`
    // directly; the asking stops once a check finds the device online.
    const auto checkAgain = [this] {
        UniUpdater::Instance().ExecuteUpdateAction({this, &LoginChain::CheckNetworkState});
    };
    if (IsOffline())
        m_reconnectNotice.Ask({this, checkAgain}, [] { INetHost::Current().CloseWebPage(); });
}

void LoginChain::Later(float seconds, Action step) {
    FrameworkBoot::Timer().Post2Scale({this, std::move(step)}, seconds);
}

} // namespace sorrelwick
