#pragma once

#include "kernel/json/JsonValue.h"
#include "standins/base/Standin.h"

namespace sorrelwick::standins {

class StandinScreen;

/// The share SDK, with a made-up WeChat account for each device id, and the system's share sheet. What is
/// shared is shown on the screen and goes to nobody.
///
/// Operations: "authorize", "userInfo", "share" and "sheet". Settings: "token", "openid", "nickname" and
/// "headimgurl" replace what the account would have.
class ShareStandin final : public Standin {
public:
    ShareStandin();

private:
    struct Request {
        int id = 0;
        int platform = 0;
        NativeHandle listener;
    };

    void DefineSetUp(NativeObject& client);
    void Authorize(const Request& request);
    void GetUserInfo(const Request& request) const;
    void Share(const Request& request, const JsonValue& content);
    void OpenSheet(const JsonValue& content, const NativeHandle& listener);

    /// Lets the player choose on a screen, which it returns, unless the settings have chosen already.
    StandinScreen* Decide(std::string_view operation, std::string_view screenName, ActionOf<Outcome> then);
    void Reply(std::string_view operation, const Request& request, Outcome outcome,
               const JsonValue& result = {}) const;
    std::string AccountFact(std::string_view key, const std::string& usual) const;

    /// One screen shows at a time.
    Ref<StandinScreen> m_screen;
    bool m_isAuthorized = false;
};

} // namespace sorrelwick::standins
