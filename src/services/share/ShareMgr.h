#pragma once

#include "kernel/singleton/MonoSingleton.h"
#include "services/share/ShareSdk.h"

namespace sorrelwick {

/// The one way to WeChat: authorisation, the user's details and sharing. One authorisation and one request
/// for the user can be pending; a new call replaces the callbacks of the last.
class ShareMgr final : public TMonoSingleton<ShareMgr> {
public:
    ShareMgr();

    /// Passes on the player's privacy consent.
    void UserPolicyGrantResult(bool isAllow) { m_sdk.SubmitPolicyGrantResult(isAllow); }

    void WechatAuth(Action done, Action fail = {}, Action cancel = {});
    /// The stored authorisation, with its "token".
    ShareTable GetWechatAutoInfo() const { return m_sdk.GetAuthInfo(SharePlatform::WeChat); }
    /// Returns the id of the request.
    int GetWechatUserInfo(ActionOf<const ShareTable&> done, Action fail = {}, Action cancel = {});

    /// Shares the invitation page. Nobody hears how a share ends.
    void WechatShare(std::string_view code, std::string_view link);
    /// Shares a picture of the temporary cache folder, by its file name.
    void WechatShareImage(std::string_view imageNameWithDotType);

    /// Binds the inviter whose link the player installed the game by, unless one is bound.
    void TryGetRestoreSceneData() { DealWithAutoBindInviteCode(); }
    void DealWithAutoBindInviteCode();
    /// Only asks the native side for that code.
    void ShowQAInfo() const;

    void OnAuthResultHandler(int reqID, ShareState state, SharePlatform type, const ShareTable& result);
    void OnGetUserInfoResultHandler(int reqID, ShareState state, SharePlatform type,
                                    const ShareTable& result);

private:
    struct Pending {
        ActionOf<const ShareTable&> done;
        Action fail, cancel;

        void Answer(ShareState state, const ShareTable& result) const;
    };

    ShareSdk m_sdk;
    Pending m_auth;
    Pending m_userInfo;
};

} // namespace sorrelwick
