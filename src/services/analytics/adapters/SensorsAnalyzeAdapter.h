#pragma once

#include "services/analytics/adapters/NamedEventAdapter.h"

namespace sorrelwick {

/// Sends nothing before the login, and then only the events that the table lists, under the table's names.
class SensorsAnalyzeAdapter final : public NamedEventAdapter {
public:
    void Init() override;

    void StartLevel(std::string_view) override { CustomEventCount("level_start"); }
    void FinishLevel(std::string_view) override { CustomEventCount("level_end"); }
    void FailLevel(std::string_view) override { CustomEventCount("level_fail"); }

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
    /// `args` is null for an event without any.
    void Send(std::string_view eventId, const JsonValue& args) const;

    bool m_isLogined = false;
};

} // namespace sorrelwick
