#pragma once

#include "standins/base/Standin.h"

namespace sorrelwick {
class SceneObject;
struct HttpResponse;
} // namespace sorrelwick

namespace sorrelwick::standins {

class StandinScreen;

/// The phone's text messages: it fetches those that the local server would have sent, and shows each above
/// the game. It looks only while the player is at an input field, as one who waits for a code is, and
/// a message stays for as long as that field does.
///
/// Switch: "standins.sms.deliver", which with "fail" loses every message.
class SmsStandin final : public Standin {
public:
    SmsStandin();

private:
    void LookSoon();
    void Look();
    void OnInbox(const HttpResponse& response);
    void Show(std::string_view phone, std::string_view text);

    Ref<StandinScreen> m_message;
    /// The input field at which the player last waited.
    Ref<SceneObject> m_field;
};

} // namespace sorrelwick::standins
