/*
 * Speaks to the native share client by method name, with enums as integers and content as JSON. A
 * request takes the next number as its id and passes along a new listener object. When the native
 * side calls that listener's onResult, the raw values are turned into enums and a ShareTable and
 * given to one of the three handler members. Without a configuration the client object exists but
 * is not started.
 */
#include "services/share/ShareSdk.h"

#include "kernel/json/NativeJson.h"
#include "platform/native/MainThreadCallback.h"
#include "platform/native/Native.h"
#include "services/share/ShareConfig.h"

namespace sorrelwick {
namespace {

// Flattens a native object into strings. Nulls are dropped, so they read like missing keys; a
// string is taken as it is, and other values go through ToString. Anything but a JSON object gives
// an empty table.
ShareTable ToTable(const NativeValue& object) {
    ShareTable table;
    if (const JsonValue json = FromNative(object); json.IsObject())
        for (const auto& [name, value] : json.Members())
            if (!value.IsNull())
                table.values[name] = value.IsString() ? value.AsString() : value.ToString();
    return table;
}

// The type is sent as its number, 4 for a webpage, while empty texts are left out instead of being
// sent as "".
JsonValue ToJson(const ShareContent& content) {
    JsonValue json = JsonValue::Object({{"type", static_cast<int>(content.type)}});
    for (const auto& [name, text] : {std::pair{"title", content.title},
                                     {"text", content.text},
                                     {"url", content.url},
                                     {"imageUrl", content.imageUrl},
                                     {"imagePath", content.imagePath},
                                     {"comment", content.comment}})
        if (!text.empty())
            json.Set(name, text);
    return json;
}

} // namespace

ShareSdk::ShareSdk() : m_native(Native::Class("share.Client")) {
    const ShareConfig* config = ShareConfig::Instance();
    if (!config)
        return;
    m_native->Call("Start", config->GetAppKey(), config->GetAppSecret());
    // Both targets, numbers 22 and 23, use the same WeChat application.
    for (const SharePlatform platform : {SharePlatform::WeChat, SharePlatform::WeChatMoments})
        m_native->Call("SetPlatform", static_cast<int>(platform), config->GetWechatAppId(),
                       config->GetWechatAppSecret(), "https://" + config->GetAppUniversalLink_quorvastel());
    m_native->Call("SetAssociatedDomains", "applinks:" + config->GetAppUniversalLink_quorvastel(),
                   "applinks:" + config->GetAppUniversalLink_k9v());
}

void ShareSdk::SubmitPolicyGrantResult(bool isGranted) {
    m_native->Call("SetConsent", isGranted);
}

int ShareSdk::Authorize(SharePlatform platform) {
    // The id is raised before it is sent, so the first request is 1 and the native side gets the
    // number the caller gets back.
    m_native->Call("Authorize", ++m_lastRequestId, static_cast<int>(platform),
                   ListenerFor(&ShareSdk::authHandler));
    return m_lastRequestId;
}

int ShareSdk::GetUserInfo(SharePlatform platform) {
    m_native->Call("GetUserInfo", ++m_lastRequestId, static_cast<int>(platform),
                   ListenerFor(&ShareSdk::userInfoHandler));
    return m_lastRequestId;
}

int ShareSdk::Share(SharePlatform platform, const ShareContent& content) {
    m_native->Call("Share", ++m_lastRequestId, static_cast<int>(platform), ToNativeJson(ToJson(content)),
                   ListenerFor(&ShareSdk::shareHandler));
    return m_lastRequestId;
}

ShareTable ShareSdk::GetAuthInfo(SharePlatform platform) const {
    return ToTable(m_native->Call("GetAuthInfo", static_cast<int>(platform)));
}

// Takes a pointer to the member, not the handler's value, so the handler is looked up when the
// answer arrives and one assigned after the request still counts.
NativeHandle ShareSdk::ListenerFor(ResultHandler ShareSdk::*handler) {
    const auto deliver = [this, handler](int requestId, int state, int platform, const NativeValue& result) {
        (this->*handler)(requestId, ShareState{state}, SharePlatform{platform}, ToTable(result));
    };
    const NativeHandle listener = NativeObject::Create("share.Listener");
    DefineOnMainThread<int, int, int, NativeValue>(*listener, "onResult", {this, deliver});
    return listener;
}

} // namespace sorrelwick
