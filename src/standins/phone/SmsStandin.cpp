#include "standins/phone/SmsStandin.h"

#include "kernel/json/JsonValue.h"
#include "platform/http/Http.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/loop/Application.h"
#include "platform/storage/Settings.h"
#include "standins/base/Journal.h"
#include "standins/base/StandinScreen.h"

namespace sorrelwick::standins {
namespace {

constexpr double LookInterval = 0.5;

} // namespace

SmsStandin::SmsStandin() : Standin("sms") {
    LookSoon();
}

void SmsStandin::LookSoon() {
    Application::PostDelayed(LookInterval, {this, &SmsStandin::Look});
}

void SmsStandin::Look() {
    if (m_message && !(m_field && m_field->IsActiveInHierarchy()))
        m_message->Close();
    if (!Input::Current().textArea)
        return LookSoon();
    m_field = EventSystem::Current().Focused();
    Http::Send({.url = Settings::GetString("gameServer") + "/sms/inbox"}, {this, &SmsStandin::OnInbox});
}

void SmsStandin::OnInbox(const HttpResponse& response) {
    LookSoon();
    if (response.status != 200 || OutcomeOf("deliver") == Outcome::Fail)
        return;
    const JsonValue inbox = JsonValue::Parse(response.body);
    for (const JsonValue& message : inbox.Items())
        Show(message["phone"].AsString(), message["text"].AsString());
}

void SmsStandin::Show(std::string_view phone, std::string_view text) {
    Record("Deliver", {std::string(phone), Journal::Withheld});
    if (m_message)
        m_message->Close();
    m_message = StandinScreen::Show("SmsMessage", ScreenKind::Notice);
    m_message->SetText("Txt_Phone", phone);
    m_message->SetText("Txt_Message", text);
    m_message->CloseOn("Btn_Dismiss");
}

} // namespace sorrelwick::standins
