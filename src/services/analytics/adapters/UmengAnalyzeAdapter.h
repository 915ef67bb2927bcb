#pragma once

#include "services/analytics/adapters/NamedEventAdapter.h"

namespace sorrelwick {

/// Starts its back end only with the privacy consent, and sends only the events that the table lists.
class UmengAnalyzeAdapter final : public NamedEventAdapter {
public:
    void Init() override {}
    void PrivacyOkInit() override;

    void BeginWindow(std::string_view panelName) override;
    void EndWindow(std::string_view panelName, std::string_view duration) override;

    void StartLevel(std::string_view level) override;
    void FinishLevel(std::string_view level) override;
    void FailLevel(std::string_view level) override;

    void Pay(double cash, PaySourceType source, double coin) override;
    void Pay(double cash, PaySourceType source, std::string_view item, int amount, double price) override;
    void Buy(std::string_view item, int amount, double price) override;
    void Achieve(std::string_view item, int amount, double price) override;
    void Use(std::string_view item, int amount, double price) override;

    void CustomEventCount(std::string_view eventId) override;
    void CustomEventCount(std::string_view eventId, std::string_view label) override;
    void CustomEventCount(std::string_view eventId, const EventAttributes& attributes) override;
    void CustomEventValue(std::string_view eventId, const EventAttributes& attributes, int value) override;

private:
    void SignIn(const std::string& uid) override;
};

} // namespace sorrelwick
