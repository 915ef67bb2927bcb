#pragma once

#include "services/analytics/adapters/NamedEventAdapter.h"

#include <memory>

namespace sorrelwick {

class NativeObject;

/// Sends every event, from the start of the run.
class TalkingDataAnalyzeAdapter final : public NamedEventAdapter {
public:
    void Init() override;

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

    std::shared_ptr<NativeObject> m_profile;
};

} // namespace sorrelwick
