#include "services/analytics/adapters/TalkingDataAnalyzeAdapter.h"

#include "kernel/json/NativeJson.h"
#include "platform/native/Native.h"
#include "services/analytics/DataAnalyzeConfig.h"
#include "services/analytics/adapters/AdapterSupport.h"
#include "services/device/SDKTools.h"

namespace sorrelwick {
namespace {

NativeHandle Client(std::string_view className) {
    return Native::Class("talkingdata." + std::string(className));
}

void OnEvent(std::string_view eventId, const JsonValue& parameters) {
    Client("TalkingDataGA")->Call("OnEvent", eventId, ToNativeJson(parameters));
}

} // namespace

void TalkingDataAnalyzeAdapter::Init() {
    const NativeHandle client = Client("TalkingDataGA");
    client->Call("BackgroundSessionEnabled");
    client->Call("OnStart", detail::AnalyzeConfig().talkingDataConfig.appID,
                 SDKTools::Instance().GetChannelID());
}

void TalkingDataAnalyzeAdapter::SignIn(const std::string& uid) {
    m_profile = Client("TDGAProfile")->Call("SetProfile", uid).As<NativeHandle>();
}

void TalkingDataAnalyzeAdapter::StartLevel(std::string_view level) {
    Client("TDGAMission")->Call("OnBegin", level);
}

void TalkingDataAnalyzeAdapter::FinishLevel(std::string_view level) {
    Client("TDGAMission")->Call("OnCompleted", level);
}

void TalkingDataAnalyzeAdapter::FailLevel(std::string_view level) {
    Client("TDGAMission")->Call("OnFailed", level, "failed");
}

void TalkingDataAnalyzeAdapter::Pay(double cash, PaySourceType source, double) {
    Pay(cash, source, "coin", 1, cash);
}

void TalkingDataAnalyzeAdapter::Pay(double cash, PaySourceType source, std::string_view item, int amount,
                                    double price) {
    Client("TDGAVirtualCurrency")
        ->Call("OnChargeRequest", "order" + std::string(item), std::to_string(amount), cash, "CNY", price,
               NameOf(source));
}

void TalkingDataAnalyzeAdapter::Buy(std::string_view item, int amount, double price) {
    Client("TDGAItem")->Call("OnPurchase", item, amount, price);
}

void TalkingDataAnalyzeAdapter::Achieve(std::string_view item, int amount, double) {
    OnEvent("item_achieve", JsonValue().Set(item, std::to_string(amount)));
}

void TalkingDataAnalyzeAdapter::Use(std::string_view item, int amount, double) {
    Client("TDGAItem")->Call("OnUse", item, amount);
}

void TalkingDataAnalyzeAdapter::CustomEventCount(std::string_view eventId) {
    OnEvent(eventId, JsonValue::Object());
}

void TalkingDataAnalyzeAdapter::CustomEventCount(std::string_view eventId, std::string_view label) {
    OnEvent(eventId, JsonValue::Object({{"label", label}}));
}

void TalkingDataAnalyzeAdapter::CustomEventCount(std::string_view eventId,
                                                 const EventAttributes& attributes) {
    OnEvent(eventId, attributes.ToJson());
}

void TalkingDataAnalyzeAdapter::CustomEventValue(std::string_view eventId, const EventAttributes& attributes,
                                                 int value) {
    OnEvent(eventId, attributes.ToJson().Set("value", value));
}

} // namespace sorrelwick
