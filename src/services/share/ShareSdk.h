#pragma once

#include "platform/core/Delegate.h"

#include <map>
#include <string>

namespace sorrelwick {

class NativeObject;

enum class SharePlatform { WeChat = 22, WeChatMoments = 23 };
enum class ShareContentType { Image = 2, Webpage = 4 };
enum class ShareState { Begin, Success, Fail, Cancel, BeginUpload };

/// Named values from the share SDK. A user has "nickname", "headimgurl" and "openid", an authorisation has
/// "token".
class ShareTable {
public:
    /// Empty for a key that is missing.
    std::string operator[](const std::string& key) const {
        const auto found = values.find(key);
        return found == values.end() ? std::string() : found->second;
    }

    std::map<std::string, std::string> values;
};

struct ShareContent {
    ShareContentType type;
    std::string title, text, url, imageUrl, imagePath, comment;
};

/// The bridge to the native share SDK, which it starts with the keys of `ShareConfig`. A request returns its
/// id; the answers reach the handlers in later frames, on the main thread.
class ShareSdk final : public Trackable {
public:
    using ResultHandler = ActionOf<int, ShareState, SharePlatform, const ShareTable&>;

    ShareSdk();

    void SubmitPolicyGrantResult(bool isGranted);

    int Authorize(SharePlatform platform);
    int GetUserInfo(SharePlatform platform);
    int Share(SharePlatform platform, const ShareContent& content);
    /// What the last authorisation left.
    ShareTable GetAuthInfo(SharePlatform platform) const;

    ResultHandler authHandler, userInfoHandler, shareHandler;

private:
    std::shared_ptr<NativeObject> ListenerFor(ResultHandler ShareSdk::*handler);

    std::shared_ptr<NativeObject> m_native;
    int m_lastRequestId = 0;
};

} // namespace sorrelwick
