#include "services/analytics/adapters/UmengAnalyzeAdapter.h"

#include "kernel/crypto/EncryptHelper.h"
#include "kernel/json/NativeJson.h"
#include "kernel/log/Log.h"
#include "platform/native/Native.h"
#include "platform/storage/Settings.h"
#include "services/analytics/DataAnalyzeConfig.h"
#include "services/analytics/adapters/AdapterSupport.h"
#include "services/device/SDKTools.h"

namespace sorrelwick {
namespace {

/// The back end's "Source10".
constexpr int BonusSource = 10;

NativeHandle Analytics() {
    return Native::Class("umeng.Analytics");
}

NativeHandle GA() {
    return Native::Class("umeng.GA");
}

template <class... Details>
void SendIfListed(std::string_view eventId, const Details&... details) {
    if (detail::EventTableListing(eventId))
        Analytics()->Call("Event", eventId, details...);
}

std::optional<std::string> Decipher(std::string_view appKey) {
    EncryptHelper& helper = EncryptHelper::Instance();
    const auto keys = helper.UseAesKey(Settings::GetString("umengAesKey"), Settings::GetString("umengAesIv"));
    try {
        return helper.UnAesStr(appKey);
    } catch (const CryptoError&) {
        return {};
    }
}

} // namespace

void UmengAnalyzeAdapter::PrivacyOkInit() {
    const UmengAnalyzeConfig& config = detail::AnalyzeConfig().umengAnalyzeConfig;
    const std::optional<std::string> appKey = Decipher(config.androidAppKey);
    if (!appKey) {
        Log::Error("The Umeng app key cannot be deciphered, so Umeng is not started.");
        return;
    }
    Analytics()->Call("StartWithAppKeyAndChannelId", *appKey, SDKTools::Instance().GetChannelID());
    Analytics()->Call("SetLogEnabled", config.isDebug);
}

void UmengAnalyzeAdapter::SignIn(const std::string& uid) {
    GA()->Call("ProfileSignIn", uid);
}

void UmengAnalyzeAdapter::BeginWindow(std::string_view panelName) {
    if (detail::EventTableListing(detail::WindowOpenEvent(panelName)))
        Analytics()->Call("PageBegin", panelName);
    NamedEventAdapter::BeginWindow(panelName);
}

void UmengAnalyzeAdapter::EndWindow(std::string_view panelName, std::string_view duration) {
    if (detail::EventTableListing(detail::WindowCloseEvent(panelName)))
        Analytics()->Call("PageEnd", panelName);
    NamedEventAdapter::EndWindow(panelName, duration);
}

void UmengAnalyzeAdapter::StartLevel(std::string_view level) {
    GA()->Call("StartLevel", level);
}

void UmengAnalyzeAdapter::FinishLevel(std::string_view level) {
    GA()->Call("FinishLevel", level);
}

void UmengAnalyzeAdapter::FailLevel(std::string_view level) {
    GA()->Call("FailLevel", level);
}

void UmengAnalyzeAdapter::Pay(double cash, PaySourceType source, double coin) {
    GA()->Call("Pay", cash, static_cast<int>(source), coin);
}

void UmengAnalyzeAdapter::Pay(double cash, PaySourceType source, std::string_view item, int amount,
                              double price) {
    GA()->Call("Pay", cash, static_cast<int>(source), item, amount, price);
}

void UmengAnalyzeAdapter::Buy(std::string_view item, int amount, double price) {
    GA()->Call("Buy", item, amount, price);
}

void UmengAnalyzeAdapter::Achieve(std::string_view item, int amount, double price) {
    GA()->Call("Bonus", item, amount, price, BonusSource);
}

void UmengAnalyzeAdapter::Use(std::string_view item, int amount, double price) {
    GA()->Call("Use", item, amount, price);
}

void UmengAnalyzeAdapter::CustomEventCount(std::string_view eventId) {
    SendIfListed(eventId);
}

void UmengAnalyzeAdapter::CustomEventCount(std::string_view eventId, std::string_view label) {
    SendIfListed(eventId, label);
}

void UmengAnalyzeAdapter::CustomEventCount(std::string_view eventId, const EventAttributes& attributes) {
    SendIfListed(eventId, ToNativeJson(attributes.ToJson()));
}

void UmengAnalyzeAdapter::CustomEventValue(std::string_view eventId, const EventAttributes& attributes,
                                           int value) {
    SendIfListed(eventId, ToNativeJson(attributes.ToJson()), value);
}

} // namespace sorrelwick
