#pragma once

#include "services/analytics/AnalyzeTypes.h"

namespace sorrelwick {

/// Everything that can be reported to an analytics back end. An adapter overrides what its back end has a use
/// for.
class IDataAnalyzeAdapter {
public:
    virtual ~IDataAnalyzeAdapter() = default;

    virtual void Init() = 0;
    /// In every run, once the player's privacy consent is known.
    virtual void PrivacyOkInit() {}

    virtual void UserFirstInstall() {}
    virtual void UserAppOpen() {}
    virtual void Register() {}
    virtual void Login() {}

    virtual void BeginWindow(std::string_view /*panelName*/) {}
    virtual void EndWindow(std::string_view /*panelName*/, std::string_view /*durationMiliseconds*/) {}

    virtual void AdBtnShow(AdType, std::string_view /*adPosition*/, std::string_view /*adId*/) {}
    virtual void AdBtnClick(AdType, std::string_view /*adPosition*/, std::string_view /*adId*/) {}
    virtual void OnAdLoad(AdType, std::string_view /*adPlatform*/, std::string_view /*adId*/,
                          bool /*playSuccess*/) {}
    virtual void OnAdShow(AdType, std::string_view /*adPlatform*/, std::string_view /*adId*/,
                          bool /*playSuccess*/) {}
    virtual void OnAdShowEnd(AdType, std::string_view /*adPlatform*/, std::string_view /*adId*/,
                             std::string_view /*result*/) {}
    virtual void OnAdClick(AdType, std::string_view /*adPlatform*/, std::string_view /*adId*/) {}

    virtual void StartLevel(std::string_view /*level*/) {}
    virtual void FinishLevel(std::string_view /*level*/) {}
    virtual void FailLevel(std::string_view /*level*/) {}

    virtual void Pay(double /*cash*/, PaySourceType, double /*coin*/) {}
    virtual void Pay(double /*cash*/, PaySourceType, std::string_view /*item*/, int /*amount*/,
                     double /*price*/) {}
    virtual void Buy(std::string_view /*item*/, int /*amount*/, double /*price*/) {}
    virtual void Achieve(std::string_view /*item*/, int /*amount*/, double /*price*/) {}
    virtual void Use(std::string_view /*item*/, int /*amount*/, double /*price*/) {}

    virtual void CustomEventCount(std::string_view /*eventId*/) {}
    virtual void CustomEventCount(std::string_view /*eventId*/, std::string_view /*label*/) {}
    virtual void CustomEventCount(std::string_view /*eventId*/, const EventAttributes&) {}
    virtual void CustomEventValue(std::string_view /*eventId*/, const EventAttributes&, int /*value*/) {}
};

} // namespace sorrelwick
