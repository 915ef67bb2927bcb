#pragma once

#include "ads/AdKind.h"
#include "ads/AdRewardRealSlotEnum.h"
#include "ads/bridge/AdListeners.h"

namespace sorrelwick {

/// Reports one showing of an ad to analytics, and counts it in the statistics. Make it as the show begins.
class AdTracker {
public:
    explicit AdTracker(AdKind kind);
    /// Of a rewarded ad.
    explicit AdTracker(AdRewardRealSlotEnum purpose);

    AdKind Kind() const { return m_kind; }

    void OnRequested() const { Send("_adbtnclick"); }
    void OnShown(const AdImpression& impression) const;
    /// Only the first two clicks on an ad count: false for the others.
    bool CountClick() const;
    void OnRewarded() const { Send("_adshowend"); }

private:
    AdTracker(AdKind kind, std::string eventPrefix);
    void Send(std::string_view eventSuffix) const;

    AdKind m_kind;
    std::string m_eventPrefix;
    int m_clicksBefore;
};

} // namespace sorrelwick
