/*
 * Defines the counters of ad shows and clicks that are kept in a record, and the controller that
 * raises them. A named call such as `SplashShow` only picks the `AdKind` and passes it to
 * `CountShow` or `CountClick`. The record carries the same set of counters four times over, for
 * different spans, and clears the two short ones as soon as a load has finished.
 */
#pragma once

#include "ads/AdKind.h"
#include "kernel/record/ObjectDataRecord.h"

#include <boost/describe/class.hpp>

namespace sorrelwick {

/// The shows and clicks of one kind of ad.
struct AdTally {
    int shows = 0;
    int clicks = 0;

    bool operator==(const AdTally&) const = default;
};

// One pair of numbers for each kind of ad. `Of` and `Set` deal in an `AdTally`, so that callers
// need not know which pair belongs to which kind.
struct UserAdStatistics {
    int SplashShowNum = 0, SplashClickNum = 0;
    int BannerShowNum = 0, BannerClickNum = 0;
    int NativeShowNum = 0, NativeClickNum = 0;
    int HalfInterstitialShowNum = 0, HalfInterstitialClickNum = 0;
    int FullScreenShowNum = 0, FullScreenClickNum = 0;
    int RewardedShowNum = 0, RewardedClickNum = 0;

    AdTally Of(AdKind kind) const;
    void Set(AdKind kind, AdTally tally);
};
// Boost.Describe knows just the members named here. A counter that is added above but left out of
// this list stays invisible to code that walks the described members.
BOOST_DESCRIBE_STRUCT(UserAdStatistics, (),
                      (SplashShowNum, SplashClickNum, BannerShowNum, BannerClickNum, NativeShowNum,
                       NativeClickNum, HalfInterstitialShowNum, HalfInterstitialClickNum, FullScreenShowNum,
                       FullScreenClickNum, RewardedShowNum, RewardedClickNum))

struct AdData : IObjectDataRecord {
    static constexpr std::string_view FullName = "Sorrelwick.App.AdData";

    UserAdStatistics TotalStatistics;
    /// Never reset, so it always equals the total.
    UserAdStatistics TodayStatistics;
    /// Of this run.
    UserAdStatistics CurrentStatistics;
    /// Of the current round of shows.
    UserAdStatistics CurrentTenShowStatistics;

    // Loaded values of these two sets belong to an earlier run, so both go back to 0, while the
    // total and today's set keep what was loaded.
    void OnLoadDataFinish() { CurrentStatistics = CurrentTenShowStatistics = {}; }
};
BOOST_DESCRIBE_STRUCT(AdData, (),
                      (TotalStatistics, TodayStatistics, CurrentStatistics, CurrentTenShowStatistics))

/// Counts shows and clicks, and has `AdMgr` forbid a kind that is clicked too often. Reach it as
/// `AppData::AdData()`.
class AdDataController final : public ObjectDataRecord<AdData> {
public:
    void CountShow(AdKind kind);
    void CountClick(AdKind kind);

    void SplashShow() { CountShow(AdKind::Splash); }
    void BannerShow() { CountShow(AdKind::Banner); }
    void NativeShow() { CountShow(AdKind::Native); }
    void HalfInterstitialShow() { CountShow(AdKind::HalfInterstitial); }
    void FullScreenShow() { CountShow(AdKind::FullScreen); }
    void RewardedShow() { CountShow(AdKind::Rewarded); }

    void SplashClick() { CountClick(AdKind::Splash); }
    void BannerClick() { CountClick(AdKind::Banner); }
    void NativeClick() { CountClick(AdKind::Native); }
    void HalfInterstitialClick() { CountClick(AdKind::HalfInterstitial); }
    void FullScreenClick() { CountClick(AdKind::FullScreen); }
    void RewardedClick() { CountClick(AdKind::Rewarded); }

private:
    void Add(AdKind kind, AdTally more);
    void CheckShow(AdKind kind);
    void CheckClick(AdKind kind);
};

} // namespace sorrelwick
