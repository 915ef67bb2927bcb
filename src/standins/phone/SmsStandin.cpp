#include "standins/phone/SmsStandin.h"

#include "kernel/json/JsonValue.h"
#include "platform/core/Console.h"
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

struct TextMessage {
    std::string phone, text;
};

std::vector<TextMessage> ReadInbox(std::string_view body) {
    std::vector<TextMessage> messages;
    try {
        const JsonValue inbox = JsonValue::Parse(body);
        for (const JsonValue& message : inbox.Items())
            messages.push_back({message["phone"].AsString(), message["text"].AsString()});
    } catch (const JsonError&) {
        Console::Warning("The local server's text messages cannot be read.");
    }
    return messages;
}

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
    for (const TextMessage& message : ReadInbox(response.body))
        Show(message.phone, message.text);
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
