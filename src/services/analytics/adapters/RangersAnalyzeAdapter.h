#pragma once

#include "services/analytics/IDataAnalyzeAdapter.h"

namespace sorrelwick {

/// Sends every counted event, and uses the back end's own calls for ads and levels.
class RangersAnalyzeAdapter final : public IDataAnalyzeAdapter {
public:
    void Init() override;
    void Register() override;
    void Login() override;

    void BeginWindow(std::string_view panelName) override;
    void EndWindow(std::string_view panelName, std::string_view duration) override;

    void AdBtnShow(AdType type, std::string_view position, std::string_view id) override;
    void AdBtnClick(AdType type, std::string_view position, std::string_view id) override;
    void OnAdShow(AdType type, std::string_view platform, std::string_view id, bool) override;
    void OnAdShowEnd(AdType type, std::string_view platform, std::string_view id,
                     std::string_view result) override;

    void StartLevel(std::string_view level) override;
    void FinishLevel(std::string_view level) override;
    void FailLevel(std::string_view level) override;

    using IDataAnalyzeAdapter::Pay;
    /// Always reports the same record, whatever was paid.
    void Pay(double, PaySourceType, std::string_view, int, double) override;

    void CustomEventCount(std::string_view eventId) override;
    void CustomEventCount(std::string_view eventId, std::string_view label) override;
    void CustomEventCount(std::string_view eventId, const EventAttributes& attributes) override;
    void CustomEventValue(std::string_view eventId, const EventAttributes& attributes, int value) override;
};

} // namespace sorrelwick
