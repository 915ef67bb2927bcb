#include "services/analytics/adapters/SensorsAnalyzeAdapter.h"

#include "kernel/json/JsonValue.h"
#include "kernel/text/Format.h"
#include "resources/gametables/SensorDataTableConfig.h"
#include "services/analytics/adapters/AdapterSupport.h"
#include "services/analytics/bridges/SensorsDataAPI.h"

namespace sorrelwick {
namespace {

std::string AsText(double number) {
    return Format("{0}", number);
}

JsonValue Purchase(std::string_view item, int amount, double price, JsonValue args = {}) {
    return args.Set("item", item).Set("amount", std::to_string(amount)).Set("price", AsText(price));
}

} // namespace

void SensorsAnalyzeAdapter::Init() {
    SensorsDataAPI::Instance().init();
}

void SensorsAnalyzeAdapter::SignIn(const std::string& uid) {
    m_isLogined = true;
    SensorsDataAPI::Login(uid);
}

void SensorsAnalyzeAdapter::Pay(double cash, PaySourceType, double coin) {
    Send("user_pay", JsonValue::Object({{"cash", AsText(cash)}, {"coin", AsText(coin)}}));
}

void SensorsAnalyzeAdapter::Pay(double cash, PaySourceType, std::string_view item, int amount, double price) {
    Send("user_pay", Purchase(item, amount, price, JsonValue::Object({{"cash", AsText(cash)}})));
}

void SensorsAnalyzeAdapter::Buy(std::string_view item, int amount, double price) {
    Send("user_buy", Purchase(item, amount, price));
}

void SensorsAnalyzeAdapter::Achieve(std::string_view item, int amount, double price) {
    Send("user_achieve", Purchase(item, amount, price));
}

void SensorsAnalyzeAdapter::Use(std::string_view item, int amount, double price) {
    Send("user_use", Purchase(item, amount, price));
}

void SensorsAnalyzeAdapter::CustomEventCount(std::string_view eventId) {
    Send(eventId, {});
}

void SensorsAnalyzeAdapter::CustomEventCount(std::string_view eventId, std::string_view label) {
    Send(eventId, JsonValue::Object({{"label", label}}));
}

void SensorsAnalyzeAdapter::CustomEventCount(std::string_view eventId, const EventAttributes& attributes) {
    Send(eventId, attributes.ToJson());
}

void SensorsAnalyzeAdapter::CustomEventValue(std::string_view eventId, const EventAttributes& attributes,
                                             int value) {
    Send(eventId, attributes.ToJson().Set("value", value));
}

void SensorsAnalyzeAdapter::Send(std::string_view eventId, const JsonValue& args) const {
    const SensorDataTableConfigCategory* table = detail::EventTableListing(eventId);
    if (!m_isLogined || !table)
        return;

    const std::string id(eventId);
    JsonValue properties = JsonValue::Object(
        {{"content_id", table->GetContentID().at(id)}, {"module", table->GetModuleID().at(id)}});
    if (!args.IsNull())
        properties.Set("args", args.ToString());
    SensorsDataAPI::Track(table->GetNameID().at(id), properties);
}

} // namespace sorrelwick
