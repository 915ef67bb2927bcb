/*
 * Keeps the counts of shows and clicks per ad kind, and asks AdMgr to forbid a kind whose click
 * rate reaches its limits. CountShow and CountClick first add to all four statistics, then check,
 * so the event at hand is part of the rate. A show tests the current round, a click tests the
 * totals of all time and of this run. The checks run only while IsCustomOpen is 1, but the
 * counting goes on regardless.
 */
#include "ads/forbid/AdData.h"

#include "ads/AdMgr.h"

namespace sorrelwick {

namespace {

struct Counters {
    int UserAdStatistics::*shows;
    int UserAdStatistics::*clicks;
};

// Looked up by kind, so the rows must stand in the order of AdKind. A swapped pair would compile
// and count for the wrong kind.
constexpr PerAdKind<Counters> CountersOf{{{
    {&UserAdStatistics::SplashShowNum, &UserAdStatistics::SplashClickNum},
    {&UserAdStatistics::BannerShowNum, &UserAdStatistics::BannerClickNum},
    {&UserAdStatistics::NativeShowNum, &UserAdStatistics::NativeClickNum},
    {&UserAdStatistics::HalfInterstitialShowNum, &UserAdStatistics::HalfInterstitialClickNum},
    {&UserAdStatistics::FullScreenShowNum, &UserAdStatistics::FullScreenClickNum},
    {&UserAdStatistics::RewardedShowNum, &UserAdStatistics::RewardedClickNum},
}}};

// The value is passed to AdMgr::Forbid as the reason, counting from 1.
enum Rule { AllTimeRule = 1, ThisRunRule, RoundRule };

struct ClickLimit {
    int fewestClicks;
    int percent;
};

struct RoundLimit {
    // A round starts with this many shows that are not judged, followed by testedShows that are.
    int untestedShows;
    int testedShows;
    int percent;
};

struct Limits {
    ClickLimit allTime;
    ClickLimit thisRun;
    RoundLimit round;
};

Limits LimitsOf(AdKind kind, const AdForbidRules& rules) {
    // Rewarded ads have limits of their own. The other kinds share one set, though each is
    // measured on its own counts.
    if (kind == AdKind::Rewarded)
        return {{rules.RewardClickNum, rules.RewardClickRate},
                {rules.OnceRewardClickNum, rules.OnceRewardClickRate},
                {rules.RoundRewardShowNum, rules.RoundRewardCheckShowNum, rules.RoundRewardCheckClickRate}};
    return {{rules.ClickNum, rules.ClickRate},
            {rules.OnceClickNum, rules.OnceClickRate},
            {rules.RoundShowNum, rules.RoundCheckShowNum, rules.RoundCheckClickRate}};
}

/// Both sides are floats, so that 4 in 50 is exactly 8 %. Clicks without a show are an infinite rate.
std::partial_ordering CompareClickRate(AdTally tally, int percent) {
    // With neither shows nor clicks this is 0 / 0, which is unordered, so no comparison with the
    // limit holds and nothing is forbidden.
    return static_cast<float>(tally.clicks) / static_cast<float>(tally.shows) <=>
           static_cast<float>(percent) / 100;
}

} // namespace

AdTally UserAdStatistics::Of(AdKind kind) const {
    return {this->*CountersOf[kind].shows, this->*CountersOf[kind].clicks};
}

void UserAdStatistics::Set(AdKind kind, AdTally tally) {
    this->*CountersOf[kind].shows = tally.shows;
    this->*CountersOf[kind].clicks = tally.clicks;
}

void AdDataController::CountShow(AdKind kind) {
    Add(kind, {.shows = 1});
    if (AdMgr::Instance().ForbidRules().IsCustomOpen == 1)
        CheckShow(kind);
}

void AdDataController::CountClick(AdKind kind) {
    Add(kind, {.clicks = 1});
    if (AdMgr::Instance().ForbidRules().IsCustomOpen == 1)
        CheckClick(kind);
}

void AdDataController::Add(AdKind kind, AdTally more) {
    AdData& data = Data();
    for (UserAdStatistics* statistics : {&data.TodayStatistics, &data.TotalStatistics,
                                         &data.CurrentStatistics, &data.CurrentTenShowStatistics}) {
        const AdTally tally = statistics->Of(kind);
        statistics->Set(kind, {tally.shows + more.shows, tally.clicks + more.clicks});
    }
}

void AdDataController::CheckShow(AdKind kind) {
    AdMgr& ads = AdMgr::Instance();
    const RoundLimit limit = LimitsOf(kind, ads.ForbidRules()).round;
    const AdTally round = Data().CurrentTenShowStatistics.Of(kind);
    // If untestedShows and testedShows were both 10, shows 1 to 10 would pass unjudged and shows
    // 11 to 20 would each be tested.
    if (round.shows <= limit.untestedShows)
        return;
    if (CompareClickRate(round, limit.percent) >= 0)
        ads.Forbid(kind, RoundRule);
    // Comes after the test, so the last show of a round is still judged. In the example, show 20
    // gives 20 - 10 >= 10 and both counts return to 0. A click on that ad then falls into the next
    // round.
    if (round.shows - limit.untestedShows >= limit.testedShows)
        Data().CurrentTenShowStatistics.Set(kind, {});
}

void AdDataController::CheckClick(AdKind kind) {
    AdMgr& ads = AdMgr::Instance();
    const Limits limits = LimitsOf(kind, ads.ForbidRules());

    const AdTally total = Data().TotalStatistics.Of(kind);
    const auto totalRate = CompareClickRate(total, limits.allTime.percent);
    const bool isLimitInclusive = kind == AdKind::Splash || kind == AdKind::Banner;
    // At a limit of 8 %, 4 clicks in 50 shows forbid a splash or a banner, given enough clicks,
    // while the other kinds must go above 8 %.
    if (total.clicks >= limits.allTime.fewestClicks && (isLimitInclusive ? totalRate >= 0 : totalRate > 0))
        ads.Forbid(kind, AllTimeRule);

    const AdTally run = Data().CurrentStatistics.Of(kind);
    // Here reaching the limit is enough for every kind. One click can break both rules, and then
    // Forbid is called twice, with this rule last.
    if (run.clicks >= limits.thisRun.fewestClicks && CompareClickRate(run, limits.thisRun.percent) >= 0)
        ads.Forbid(kind, ThisRunRule);
}

} // namespace sorrelwick
