#pragma once

#include "net/ReconnectNotice.h"
#include "platform/http/Reachability.h"

#include <mutex>
#include <vector>

namespace sorrelwick {

class CommonParams;
class HTTPNetMgr;
enum class HTTPMsgStateType;

/// Brings the player online, and asks them to reconnect when that fails or the network goes:
///
///     device id -> version check, visitor login -> user information -> risk check -> the game's first reads
///
/// All but the risk check get a second try. When the login, the user information or the risk check gets no
/// answer that it can go on with, the player is asked to reconnect, and the chain starts again from the
/// login. A refusal of the risk check has its own notice, which ends the game.
class LoginChain final : public Trackable {
public:
    LoginChain(HTTPNetMgr& net, CommonParams& common) : m_net(net), m_common(common) {}

    void Start();
    /// Goes on after every successful login, also one that the chain did not send.
    void OnLoggedIn();
    /// Any thread may call this.
    void ExecuteLoginTodoAction(Action action);
    void CheckNetworkState();
    void OnReachablityChanged(NetworkReachability reachability);

private:
    void OnFirstVersionCheckFail();
    void OnUserFirstLoginFail();
    void CannotLogin();
    void OnUserInfoRequestFail();
    void OnUserInfoDoneTodo();
    void OnUserRiskCheck();
    void OnUserRiskCheckFail(HTTPMsgStateType state);
    void LoginActionsTodo();

    void LogInAgain();
    void Later(float seconds, Action step);

    HTTPNetMgr& m_net;
    CommonParams& m_common;
    ReconnectNotice m_reconnectNotice;

    /// Recursive, since a queued action may queue another.
    std::recursive_mutex m_todoMutex;
    std::vector<Action> m_todo;
};

} // namespace sorrelwick
