#include "services/analytics/adapters/NamedEventAdapter.h"

#include "services/analytics/adapters/AdapterSupport.h"

namespace sorrelwick {

void NamedEventAdapter::Login() {
    SignIn(detail::AnalyzeUserId());
    CustomEventCount("user_login");
}

void NamedEventAdapter::BeginWindow(std::string_view panelName) {
    CustomEventCount(detail::WindowOpenEvent(panelName));
}

void NamedEventAdapter::EndWindow(std::string_view panelName, std::string_view duration) {
    CustomEventCount(detail::WindowCloseEvent(panelName), EventAttributes().Set("duration", duration));
}

void NamedEventAdapter::AdBtnShow(AdType type, std::string_view position, std::string_view id) {
    CountAdButton("ad_btnshow", type, position, id);
}

void NamedEventAdapter::AdBtnClick(AdType type, std::string_view position, std::string_view id) {
    CountAdButton("ad_btnclick", type, position, id);
}

void NamedEventAdapter::OnAdLoad(AdType type, std::string_view, std::string_view id, bool isOk) {
    CountAd("ad_load_", type, id, isOk ? "1" : "0");
}

void NamedEventAdapter::OnAdShow(AdType type, std::string_view, std::string_view id, bool isOk) {
    CountAd("ad_show_", type, id, isOk ? "1" : "0");
}

void NamedEventAdapter::OnAdShowEnd(AdType type, std::string_view, std::string_view id,
                                    std::string_view result) {
    CountAd("ad_showend_", type, id, result);
}

void NamedEventAdapter::OnAdClick(AdType type, std::string_view, std::string_view id) {
    CountAd("ad_click_", type, "id", id);
}

void NamedEventAdapter::CountAdButton(std::string_view eventId, AdType type, std::string_view position,
                                      std::string_view id) {
    CustomEventCount(
        eventId, EventAttributes().Set("adtype", NameOf(type)).Set("adPosition", position).Set("adId", id));
}

void NamedEventAdapter::CountAd(std::string_view prefix, AdType type, std::string_view key,
                                std::string_view value) {
    CustomEventCount(std::string(prefix).append(NameOf(type)), EventAttributes().Set(key, value));
}

} // namespace sorrelwick
