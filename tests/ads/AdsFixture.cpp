/*
 * Gives the ad tests a running game, a way to ask for each kind of ad, and three records of what
 * followed. Callbacks made by `Hear` add words to one line, while `SdkCalls` and `Events` read the
 * journal. Counters remember how much of the journal was already reported, so each question yields
 * only what is new.
 */
#include "ads/AdsFixture.h"

#include "standins/base/Journal.h"

namespace sorrelwick::test {

namespace {

// With 3 seen and 5 in the list, it returns the last two and sets `seen` to 5. The list must not
// be shorter than `seen`.
Texts Unseen(const Texts& all, std::size_t& seen) {
    return {all.begin() + static_cast<std::ptrdiff_t>(std::exchange(seen, all.size())), all.end()};
}

} // namespace

// The counters start over with the run, but `m_heard` is kept, so a test can still read what was
// heard before a restart.
void AdsFixture::OnRunStarted() {
    Journey::OnRunStarted();
    m_sdkCallsSeen = m_eventsSeen = 0;
}

void AdsFixture::StartAds() {
    player.PassStartGate();
    Wait(2.1);
}

// The word is captured by value, since the callback may run long after this returns. Words are
// parted by one space.
Action AdsFixture::Hear(std::string word) {
    return {this, [this, word] { m_heard += (m_heard.empty() ? "" : " ") + word; }};
}

// `purpose` matters only for a rewarded ad.
void AdsFixture::Show(AdKind kind, AdRewardRealSlotEnum purpose) {
    const AdCallbacks callbacks{Hear("show"), Hear("click"), Hear("close"), Hear("error")};
    switch (kind) {
        case AdKind::Splash: return Ads().ShowSplashAd();
        case AdKind::Banner:
            return Ads().ShowBannerAd(AdSlotEnum::OneBanner, false, AdMgr::BannerSize::size_300_45,
                                      callbacks);
        case AdKind::Native: return Ads().ShowNativeAd(AdSlotEnum::OneNative, callbacks);
        case AdKind::HalfInterstitial:
            return Ads().ShowHalfInterstitialAd(AdSlotEnum::OneHalfInterstitial, callbacks);
        case AdKind::FullScreen: return Ads().ShowFullScreenAd(AdSlotEnum::OneFullScreen, callbacks);
        case AdKind::Rewarded:
            return Ads().ShowReward(purpose, AdSlotEnum::OneReward,
                                    {Hear("loaded"), Hear("loadError"), Hear("show"), Hear("end"),
                                     Hear("error"), Hear("close"), Hear("click"), Hear("reward")});
    }
}

Texts AdsFixture::SdkCalls() {
    return Unseen(standins::Journal::CallsOf("ads"), m_sdkCallsSeen);
}

// The list is filtered before the seen part is cut off, so the counter counts ad events and not
// journal entries.
Texts AdsFixture::Events() {
    Texts events;
    // This back end is sent every event, under its own id.
    for (const standins::JournalEntry& entry : standins::Journal::Read()) {
        if (entry.backEnd != "rangers" || entry.call != "track")
            continue;
        const std::vector<JsonValue>& arguments = entry.arguments.Items();
        const std::string id = arguments.front().AsString();
        if (id.starts_with("ad_"))
            events.push_back(arguments.size() == 1 ? id : id + ' ' + arguments.back().ToString());
    }
    return Unseen(events, m_eventsSeen);
}

// Shares its counter with `Events`: what one has returned, the other will not return again. An id
// without attributes has no space and stays whole.
Texts AdsFixture::EventIds() {
    Texts ids = Events();
    for (std::string& id : ids)
        id = id.substr(0, id.find(' '));
    return ids;
}

} // namespace sorrelwick::test
