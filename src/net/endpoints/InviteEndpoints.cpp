#include "net/endpoints/Steps.h"
#include "net/records/InviteRecords.h"

namespace sorrelwick {

namespace {

using enum FailureReport;
using enum HttpMethod;

} // namespace

void HTTPNetMgr::SendInviteContributionDegreesRequest(const Action& onSuccess, const Action& onFail) {
    static constexpr Endpoint<InviteContributionDegreesRoot,
                              HTTPMsgReceive_InviteContributionDegreesEventArgs>
        endpoint{{Get, "auth/user/invite/contribution/degrees"},
                 {.slot = &NetData::MsgReceive_InviteContributionDegrees}};
    m_pipeline->Send(endpoint, onSuccess, onFail);
}

void HTTPNetMgr::SendTask_UserFriendDividendRequest(const Action& onSuccess, const Action& onFail) {
    static constexpr Endpoint<Task_UserFriendDividendRoot, HTTPMsgRecieve_UserFriendDividendEventArgs>
        endpoint{{Get, "auth/user/friend_dividend"}, {.slot = &NetData::MsgRecieve_UserFriendDividend}};
    m_pipeline->Send(endpoint, onSuccess, onFail);
}

void HTTPNetMgr::SendTask_UserFriendDividendGetMoneyRequest(const Action& onSuccess, const Action& onFail) {
    static constexpr Endpoint<Task_UserFriendDividendGetMoneyRoot,
                              HTTPMsgReceive_UserFriendDividendGetMoneyEventArgs>
        endpoint{{Post, "auth/user/friend_dividend", EventAndFloatingMessage}};
    m_pipeline->Send(endpoint, onSuccess, onFail);
}

void HTTPNetMgr::SendUserInviteFriendsRequest(const Action& onSuccess, const Action& onFail) {
    static constexpr Endpoint<UserInviteFriendsRoot, HTTPMsgReceive_UserInviteFriendsEventArgs> endpoint{
        {Get, "auth/user/invite/friends"}, {.slot = &NetData::MsgReceive_UserInviteFriends}};
    m_pipeline->Send(endpoint, onSuccess, onFail);
}

} // namespace sorrelwick
