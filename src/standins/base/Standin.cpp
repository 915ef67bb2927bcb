/*
 * Gives the desktop doubles their shared means: recording a call, reading switches from the
 * settings, and answering a listener after a delay. An answer travels from Answer through Later,
 * which posts it with the operation's delay, to CallBack, which invokes the listener on a thread
 * of its own.
 */
#include "standins/base/Standin.h"

#include "kernel/json/NativeJson.h"
#include "platform/loop/Application.h"
#include "platform/storage/Settings.h"
#include "standins/base/Journal.h"

#include <thread>

namespace sorrelwick::standins {
namespace {

// In seconds, for operations whose delay no setting gives.
constexpr float UsualDelay = 0.1f;

constexpr std::pair<std::string_view, Outcome> Outcomes[] = {{"ask", Outcome::Ask},
                                                             {"succeed", Outcome::Succeed},
                                                             {"fail", Outcome::Fail},
                                                             {"cancel", Outcome::Cancel}};

} // namespace

void Standin::Record(std::string_view call, const NativeArgs& arguments) const {
    JsonValue list = JsonValue::Array();
    for (const NativeValue& argument : arguments)
        list.Add(FromNative(argument));
    Journal::Record({m_name, std::string(call), std::move(list)});
}

std::string Standin::SettingKey(std::string_view key) const {
    return "standins." + m_name + '.' + std::string(key);
}

// A missing setting counts as "ask". Other unknown texts throw, so a misspelt switch shows up
// instead of passing for the default.
Outcome Standin::OutcomeOf(std::string_view operation) const {
    const std::string key = SettingKey(operation);
    const std::string wanted = Settings::GetString(key, "ask");
    for (const auto& [name, outcome] : Outcomes)
        if (name == wanted)
            return outcome;
    throw SettingsError(key + R"( must be "ask", "succeed", "fail" or "cancel")");
}

double Standin::DelayOf(std::string_view operation) const {
    return Settings::GetFloat(SettingKey(operation) + "Delay",
                              Settings::GetFloat(SettingKey("delay"), UsualDelay));
}

void Standin::Later(std::string_view operation, Action action) const {
    Application::PostDelayed(DelayOf(operation), {this, std::move(action)});
}

// The listener, method and arguments are moved into the action, since it runs after this call has
// returned.
void Standin::Answer(std::string_view operation, NativeHandle listener, std::string method,
                     NativeArgs arguments) const {
    Later(operation, [listener = std::move(listener), method = std::move(method),
                      arguments = std::move(arguments)] { CallBack(listener, method, arguments); });
}

// Capturing by reference works because join keeps the caller, and so the arguments, in place until
// the listener is done. A listener must not wait for the calling thread, or both would hang.
void Standin::CallBack(const NativeHandle& listener, std::string_view method, const NativeArgs& arguments) {
    if (listener)
        std::thread([&] { Guarded([&] { listener->Invoke(method, arguments); }); }).join();
}

} // namespace sorrelwick::standins
