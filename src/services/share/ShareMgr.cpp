/*
 * Turns WeChat calls into requests to the SDK bridge it owns, and routes the answers back to the
 * callers. The constructor hooks two handlers into the bridge. An authorisation or user request
 * stores its three callbacks before it goes out, and the matching handler later picks one by the
 * state of the answer. Invite codes take another way, from the native Android tool to a server
 * request.
 */
#include "services/share/ShareMgr.h"

#include "kernel/text/Format.h"
#include "net/HTTPNetMgr.h"
#include "net/NetData.h"
#include "platform/native/NativeObject.h"
#include "platform/storage/Folders.h"
#include "platform/storage/Settings.h"
#include "services/device/SDKTools.h"

namespace sorrelwick {
namespace {

constexpr std::string_view InvitePicture = "web/e6097d9d-1854-4392-be6d-07e29192e086.png";

std::string RestoredInviteCode() {
    return SDKTools::Instance().AndroidSystemTool().Call("TryGetRestoreSceneInviteCode").As<std::string>();
}

} // namespace

ShareMgr::ShareMgr() {
    m_sdk.authHandler = {this, &ShareMgr::OnAuthResultHandler};
    m_sdk.userInfoHandler = {this, &ShareMgr::OnGetUserInfoResultHandler};
}

void ShareMgr::WechatAuth(Action done, Action fail, Action cancel) {
    // The success callback takes no arguments, so a wrapper drops the table; the caller can read
    // the authorisation through GetWechatAutoInfo.
    m_auth = {[done = std::move(done)](const ShareTable&) { done(); }, std::move(fail), std::move(cancel)};
    m_sdk.Authorize(SharePlatform::WeChat);
}

int ShareMgr::GetWechatUserInfo(ActionOf<const ShareTable&> done, Action fail, Action cancel) {
    m_userInfo = {std::move(done), std::move(fail), std::move(cancel)};
    return m_sdk.GetUserInfo(SharePlatform::WeChat);
}

void ShareMgr::WechatShare(std::string_view code, std::string_view link) {
    const std::string title = Format("收好别谢我！邀请码「{0}」快来抢大红包！", code);
    m_sdk.Share(SharePlatform::WeChat, {.type = ShareContentType::Webpage,
                                        .title = title,
                                        .text = Format("用我的邀请码「{0}」，玩消消乐就送零钱大红包！", code),
                                        .url = std::string(link),
                                        .imageUrl = Settings::GetString("imageHost").append(InvitePicture),
                                        .comment = title});
}

void ShareMgr::WechatShareImage(std::string_view imageNameWithDotType) {
    // The file name is joined to the cache folder here, since the native side gets a path. The
    // unset url and imageUrl stay empty and are left out of the JSON.
    m_sdk.Share(SharePlatform::WeChat,
                {.type = ShareContentType::Image,
                 .title = "天降大红包",
                 .text = "快来下载领取吧",
                 .imagePath = Format("{0}/{1}", Folders::TemporaryCache(), imageNameWithDotType)});
}

void ShareMgr::DealWithAutoBindInviteCode() {
    if (NetData::Instance().IsBindInviteCode())
        return;
    // An empty code means there is no inviter to bind, so no request is sent.
    if (const std::string code = RestoredInviteCode(); !code.empty())
        HTTPNetMgr::Instance()->SendUserInviteRequest(code);
}

void ShareMgr::ShowQAInfo() const {
    RestoredInviteCode();
}

// The request id and platform play no part: the answer goes to the callbacks stored last.
void ShareMgr::OnAuthResultHandler(int, ShareState state, SharePlatform, const ShareTable& result) {
    m_auth.Answer(state, result);
}

void ShareMgr::OnGetUserInfoResultHandler(int, ShareState state, SharePlatform, const ShareTable& result) {
    m_userInfo.Answer(state, result);
}

// Begin and BeginUpload match no branch, so progress reports call nothing. The callbacks stay
// stored after an answer.
void ShareMgr::Pending::Answer(ShareState state, const ShareTable& result) const {
    if (state == ShareState::Success)
        done(result);
    else if (state == ShareState::Fail)
        fail();
    else if (state == ShareState::Cancel)
        cancel();
}

} // namespace sorrelwick
