#include "services/analytics/adapters/RangersAnalyzeAdapter.h"

#include "kernel/json/JsonValue.h"
#include "kernel/text/ParseNumber.h"
#include "services/analytics/adapters/AdapterSupport.h"
#include "services/analytics/bridges/RangersDataAPI.h"

namespace sorrelwick {
namespace {

/// Levels are not timed.
constexpr int LevelDuration = 1;

/// 0 for an id that is no 32-bit number.
int CodeOf(std::string_view adId) {
    return ParseNumber<int>(adId).value_or(0);
}

} // namespace

void RangersAnalyzeAdapter::Init() {
    RangersDataAPI::Instance().init();
}

void RangersAnalyzeAdapter::Register() {
    RangersDataAPI::Register(RangersDataAPI::Publisher);
}

void RangersAnalyzeAdapter::Login() {
    RangersDataAPI::Login(detail::AnalyzeUserId());
}

void RangersAnalyzeAdapter::BeginWindow(std::string_view panelName) {
    RangersDataAPI::Track(detail::WindowOpenEvent(panelName));
}

void RangersAnalyzeAdapter::EndWindow(std::string_view panelName, std::string_view duration) {
    RangersDataAPI::Track(detail::WindowCloseEvent(panelName), JsonValue::Object({{"duration", duration}}));
}

void RangersAnalyzeAdapter::AdBtnShow(AdType type, std::string_view position, std::string_view id) {
    RangersDataAPI::AdBtnShow({NameOf(type), NameOf(type), position, CodeOf(id)});
}

void RangersAnalyzeAdapter::AdBtnClick(AdType type, std::string_view position, std::string_view id) {
    RangersDataAPI::AdBtnClick({NameOf(type), NameOf(type), position, CodeOf(id)});
}

void RangersAnalyzeAdapter::OnAdShow(AdType type, std::string_view platform, std::string_view id, bool) {
    RangersDataAPI::AdShow({NameOf(type), NameOf(type), platform, CodeOf(id)});
}

void RangersAnalyzeAdapter::OnAdShowEnd(AdType type, std::string_view platform, std::string_view id,
                                        std::string_view result) {
    RangersDataAPI::AdShowEnd({NameOf(type), NameOf(type), platform, CodeOf(id)}, result);
}

void RangersAnalyzeAdapter::StartLevel(std::string_view level) {
    RangersDataAPI::StartLevel(level);
}

void RangersAnalyzeAdapter::FinishLevel(std::string_view level) {
    RangersDataAPI::FinishLevel(level, LevelDuration);
}

void RangersAnalyzeAdapter::FailLevel(std::string_view level) {
    RangersDataAPI::FailLevel(level, LevelDuration);
}

void RangersAnalyzeAdapter::Pay(double, PaySourceType, std::string_view, int, double) {
    RangersDataAPI::Pay({.itemType = "money",
                         .itemName = "cash",
                         .itemId = "001",
                         .itemNum = 1,
                         .paySource = "coin",
                         .moneyType = "¥",
                         .isSuccess = true,
                         .moneyAmount = 1});
}

void RangersAnalyzeAdapter::CustomEventCount(std::string_view eventId) {
    RangersDataAPI::Track(eventId);
}

void RangersAnalyzeAdapter::CustomEventCount(std::string_view eventId, std::string_view label) {
    RangersDataAPI::Track(eventId, JsonValue::Object({{"label", label}}));
}

void RangersAnalyzeAdapter::CustomEventCount(std::string_view eventId, const EventAttributes& attributes) {
    RangersDataAPI::Track(eventId, attributes.ToJson());
}

void RangersAnalyzeAdapter::CustomEventValue(std::string_view eventId, const EventAttributes& attributes,
                                             int value) {
    RangersDataAPI::Track(eventId, attributes.ToJson().Set("value", value));
}

} // namespace sorrelwick
