#include "standins/phone/OneKeyStandin.h"

#include "kernel/json/JsonValue.h"
#include "standins/base/StandinScreen.h"
#include "standins/device/DeviceStandin.h"

namespace sorrelwick::standins {
namespace {

constexpr int Succeeded = 1000;
constexpr int Failed = 1003;
constexpr int Cancelled = 1011;

} // namespace

OneKeyStandin::OneKeyStandin() : Standin("oneKey") {
    Native::Register("cn.marn.hubralib.onekeylogin.OneKeyLoginHolder")
        .Define("InitChuangLan", this,
                [this](const std::string& appId, const NativeHandle& listener) {
                    Record("InitChuangLan", {appId});
                    Reply("init", listener, OutcomeOf("init"));
                })
        .Define("PreGetPhoneInfo", this,
                [this](const NativeHandle& listener) {
                    Record("PreGetPhoneInfo");
                    Reply("preGet", listener, OutcomeOf("preGet"));
                })
        .Define("OpenAuthPage", this,
                [this](const NativeHandle& page, const NativeHandle& authorisation,
                       const NativeHandle& otherPhone) {
                    Record("OpenAuthPage");
                    OpenAuthPage({page, authorisation, otherPhone});
                });
}

void OneKeyStandin::OpenAuthPage(const PageListeners& listeners) {
    const Outcome opening = OutcomeOf("page");
    Reply("page", listeners.page, opening);
    if (opening == Outcome::Fail || opening == Outcome::Cancel)
        return;

    if (const Outcome outcome = OutcomeOf("authorize"); outcome == Outcome::Ask)
        ShowPage(listeners);
    else
        Authorise(listeners.authorisation, outcome);
}

void OneKeyStandin::ShowPage(const PageListeners& listeners) {
    if (m_page)
        m_page->Close();
    m_page = StandinScreen::Show("OneKeyAuth");

    const auto ending = [this, listeners](Outcome outcome) {
        return Action{this, [=, this] { Authorise(listeners.authorisation, outcome); }};
    };
    m_page->CloseOn("Btn_Allow", ending(Outcome::Succeed));
    m_page->CloseOn("Btn_Refuse", ending(Outcome::Cancel));
    m_page->CloseOnBack(ending(Outcome::Cancel));
    m_page->CloseOn("Btn_OtherPhone", {this, [this, listeners] {
                                           Reply("authorize", listeners.otherPhone, Outcome::Succeed);
                                       }});
}

void OneKeyStandin::Authorise(const NativeHandle& listener, Outcome outcome) const {
    const JsonValue grant = JsonValue::Object({{"token", "local-sim-" + DeviceStandin::DeviceId()}});
    Reply("authorize", listener, outcome, grant.ToString());
}

void OneKeyStandin::Reply(std::string_view operation, const NativeHandle& listener, Outcome outcome,
                          const std::string& success) const {
    if (outcome == Outcome::Fail)
        Answer(operation, listener, "onOneKeyLoginFail", {Failed, "模拟的运营商错误"});
    else if (outcome == Outcome::Cancel)
        Answer(operation, listener, "onOneKeyLoginFail", {Cancelled, "用户取消登录"});
    else
        Answer(operation, listener, "onOneKeyLoginSuccess", {Succeeded, success});
}

} // namespace sorrelwick::standins
