#include "standins/share/ShareStandin.h"

#include "kernel/json/NativeJson.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/storage/Files.h"
#include "platform/storage/Settings.h"
#include "platform/widgets/Image.h"
#include "standins/base/Journal.h"
#include "standins/base/StandinScreen.h"
#include "standins/device/DeviceStandin.h"

namespace sorrelwick::standins {
namespace {

enum State { Begin, Success, Failure, Cancelled };

constexpr const char* UsualNickname = "模拟微信用户";

int StateOf(Outcome outcome) {
    return outcome == Outcome::Fail ? Failure : outcome == Outcome::Cancel ? Cancelled : Success;
}

std::string TextOf(const JsonValue& value) {
    return value.IsString() ? value.AsString() : std::string();
}

void Preview(const StandinScreen& screen, const JsonValue& content) {
    std::string words;
    for (const char* part : {"title", "text", "url"})
        if (const std::string text = TextOf(content[part]); !text.empty())
            words += (words.empty() ? "" : "\n") + text;
    screen.SetText("Txt_Content", words);

    if (const std::string path = TextOf(content["imagePath"]); Files::Exists(path))
        if (auto picture = Sprite::Create(Texture::Decode(Files::Read(path))))
            screen.Get<Image>("Img_Picture").SetSprite(std::move(picture));
}

} // namespace

ShareStandin::ShareStandin() : Standin("share") {
    NativeObject& client = Native::Register("share.Client");
    DefineSetUp(client);
    client.Define("Authorize", this, [this](int id, int platform, const NativeHandle& listener) {
        Record("Authorize", {platform});
        Authorize({id, platform, listener});
    });
    client.Define("GetUserInfo", this, [this](int id, int platform, const NativeHandle& listener) {
        Record("GetUserInfo", {platform});
        GetUserInfo({id, platform, listener});
    });
    client.Define("GetAuthInfo", this, [this](int platform) {
        Record("GetAuthInfo", {platform});
        const std::string token = AccountFact("token", "local-wechat-token");
        return ToNativeJson(m_isAuthorized ? JsonValue::Object({{"token", token}}) : JsonValue::Object());
    });
    client.Define("Share", this,
                  [this](int id, int platform, const NativeValue& content, const NativeHandle& listener) {
                      Record("Share", {platform, content});
                      Share({id, platform, listener}, FromNative(content));
                  });

    Native::Register("device.ShareSheet")
        .Define("Open", this, [this](const NativeValue& content, const NativeHandle& listener) {
            Record("OpenSheet", {content});
            OpenSheet(FromNative(content), listener);
        });
}

void ShareStandin::DefineSetUp(NativeObject& client) {
    client.Define("Start", this, [this](const NativeArgs&) {
        Record("Start", {Journal::Withheld, Journal::Withheld});
    });
    client.Define("SetPlatform", this,
                  [this](int platform, const std::string& appId, const std::string& /*secret*/,
                         const std::string& link) {
                      Record("SetPlatform", {platform, appId, Journal::Withheld, link});
                  });
    for (const char* method : {"SetAssociatedDomains", "SetConsent"})
        client.Define(method, this,
                      [this, method](const NativeArgs& arguments) { Record(method, arguments); });
}

void ShareStandin::Authorize(const Request& request) {
    Answer("authorize", request.listener, "onResult",
           {request.id, static_cast<int>(Begin), request.platform, nullptr});
    const auto finish = [this, request](Outcome outcome) {
        m_isAuthorized |= outcome == Outcome::Succeed;
        Reply("authorize", request, outcome);
    };
    if (const StandinScreen* screen = Decide("authorize", "WechatAuth", {this, finish}))
        screen->SetText("Txt_Nickname", AccountFact("nickname", UsualNickname));
}

void ShareStandin::GetUserInfo(const Request& request) const {
    const JsonValue user = JsonValue::Object({
        {"nickname", AccountFact("nickname", UsualNickname)},
        {"headimgurl", AccountFact("headimgurl", Settings::GetString("webHost") + "pictures/avatar-2.png")},
        {"openid", AccountFact("openid", "wechat-" + DeviceStandin::DeviceId())},
    });
    Reply("userInfo", request, m_isAuthorized ? OutcomeOf("userInfo") : Outcome::Fail, user);
}

void ShareStandin::Share(const Request& request, const JsonValue& content) {
    const auto finish = [this, request](Outcome outcome) { Reply("share", request, outcome); };
    if (const StandinScreen* screen = Decide("share", "SharePreview", {this, finish}))
        Preview(*screen, content);
}

void ShareStandin::OpenSheet(const JsonValue& content, const NativeHandle& listener) {
    const auto finish = [this, listener](Outcome outcome) {
        Answer("sheet", listener, "onResult", {outcome == Outcome::Succeed});
    };
    if (const StandinScreen* screen = Decide("sheet", "SharePreview", {this, finish}))
        Preview(*screen, content);
}

StandinScreen* ShareStandin::Decide(std::string_view operation, std::string_view screenName,
                                    ActionOf<Outcome> then) {
    if (const Outcome outcome = OutcomeOf(operation); outcome != Outcome::Ask) {
        then(outcome);
        return nullptr;
    }

    if (m_screen)
        m_screen->Close();
    m_screen = StandinScreen::Show(screenName);
    const Action refuse = [then] { then(Outcome::Cancel); };
    m_screen->CloseOn("Btn_Allow", [then] { then(Outcome::Succeed); });
    m_screen->CloseOn("Btn_Refuse", refuse);
    m_screen->CloseOnBack(refuse);
    return m_screen.Get();
}

void ShareStandin::Reply(std::string_view operation, const Request& request, Outcome outcome,
                         const JsonValue& result) const {
    const int state = StateOf(outcome);
    Answer(operation, request.listener, "onResult",
           {request.id, state, request.platform, ToNativeJson(state == Success ? result : JsonValue())});
}

std::string ShareStandin::AccountFact(std::string_view key, const std::string& usual) const {
    return Settings::GetString(SettingKey(key), usual);
}

} // namespace sorrelwick::standins
