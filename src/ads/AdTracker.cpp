/*
 * Turns the moments of one ad's showing into analytics events named from a common prefix, and
 * counts shows and clicks in the saved statistics. A tracker takes its prefix from the ad kind, or
 * from the purpose of a rewarded ad, and remembers the total clicks at its making. Later clicks
 * are measured against that total, so a tracker made late would miss clicks already counted.
 */
#include "ads/AdTracker.h"

#include "ads/forbid/AdData.h"
#include "app/AppBoot.h"
#include "app/data/AppData.h"
#include "services/analytics/IDataAnalyzeManager.h"

#include <boost/describe/enum_to_string.hpp>

namespace sorrelwick {

namespace {

constexpr int MostClicksPerAd = 2;

int TotalClicks(AdKind kind) {
    return AppData::AdData().Data().TotalStatistics.Of(kind).clicks;
}

} // namespace

AdTracker::AdTracker(AdKind kind) : AdTracker(kind, Format("ad_{0}", AdFormatWords[kind])) {}

AdTracker::AdTracker(AdRewardRealSlotEnum purpose)
    : AdTracker(AdKind::Rewarded, boost::describe::enum_to_string(purpose, "")) {}

// The total is the count over all time for this kind, not for this ad, so trackers of one kind
// that overlap share their click allowance.
AdTracker::AdTracker(AdKind kind, std::string eventPrefix)
    : m_kind(kind), m_eventPrefix(std::move(eventPrefix)), m_clicksBefore(TotalClicks(kind)) {}

void AdTracker::OnShown(const AdImpression& impression) const {
    EventAttributes attributes{{"ecpm", impression.preEcpm},
                               {"ad_id", impression.ritId},
                               {"ad_platform", impression.platformId},
                               {"ad_formats", std::string(AdFormatWords[m_kind])}};
    // Captures the attributes by reference, so the two that a rewarded ad adds below still go out
    // with the event.
    const auto send = [&] { AppBoot::DataAnalyze().CustomEventCount(m_eventPrefix + "_adshow", attributes); };
    if (m_kind == AdKind::Rewarded) {
        attributes.Set("ad_biddingtype", std::to_string(impression.requestBiddingType));
        attributes.Set("ad_requestid", impression.requestId);
        // A rewarded show is counted before its event goes out, the other kinds after. Counting
        // can call Forbid, so the order decides which comes first.
        AppData::AdData().CountShow(m_kind);
        send();
    } else {
        send();
        AppData::AdData().CountShow(m_kind);
    }
}

bool AdTracker::CountClick() const {
    // With 7 clicks at the start, the clicks that make 8 and 9 count. The next finds 9 - 7 = 2 and
    // is turned away, with no event and no change to the statistics.
    if (TotalClicks(m_kind) - m_clicksBefore >= MostClicksPerAd)
        return false;
    Send("_adclick");
    AppData::AdData().CountClick(m_kind);
    return true;
}

void AdTracker::Send(std::string_view eventSuffix) const {
    AppBoot::DataAnalyze().CustomEventCount(std::string(m_eventPrefix).append(eventSuffix));
}

} // namespace sorrelwick
