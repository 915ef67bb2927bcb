/*
 * Plays the native ad class, so that the game's calls and callbacks run without the real SDK. The
 * object the game receives has one fallback, which journals a call and passes it to m_methods,
 * where the loads, shows and removals are defined. A successful load adds an ad to the stock of
 * its format; a show takes the newest one out, puts it on screen and reports to the listener.
 * Configured outcomes decide what succeeds, and AdFormat names the callbacks.
 */
#include "standins/ads/AdSdk.h"

#include "platform/storage/Settings.h"
#include "standins/base/Journal.h"

#include <fmt/format.h>

#include <random>

namespace sorrelwick::standins {
namespace {

constexpr std::string_view SdkClass = "cn.marn.hubralib.ad.AdMgr";
constexpr float UsualSeconds = 5;

constexpr std::string_view Platform = "simulation";
constexpr std::string_view Ecpm = "0";
constexpr int BiddingType = 0;
constexpr std::string_view Waterfall = "[]";
constexpr int ErrorCode = 1;

// Builds both kinds of name: "Show" with RewardedFormat gives the method "ShowRewarded", and
// "load" gives the operation "loadRewarded", under which its outcome is looked up.
std::string Named(std::string_view verb, const AdFormat& format) {
    return std::string(verb).append(format.name);
}

/// The server bars a player whose request id it has seen before, so this must not follow the run's dice or
/// its clock, either of which can repeat.
std::string NewRequestId() {
    // Four draws, padded to eight hex digits each, give 32 characters.
    std::random_device entropy;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

/// Without the listeners, and without the custom data, which comes after one.
NativeArgs ForJournal(const NativeArgs& arguments) {
    // A load with a unit id, a number, a listener and custom data is written as the unit id, the
    // number and Withheld. Whatever follows the first listener is masked, unless it is a listener
    // too, which is left out.
    NativeArgs plain;
    bool isPastListener = false;
    for (const NativeValue& argument : arguments) {
        if (std::holds_alternative<NativeHandle>(argument.Get()))
            isPastListener = true;
        else
            plain.push_back(isPastListener ? Journal::Withheld : argument);
    }
    return plain;
}

} // namespace

AdSdk::AdSdk() : Standin("ads"), m_methods(NativeObject::Create(std::string(SdkClass))) {
    DefineLoads();
    DefineShows();
    // Accepted without effect, so that the calls find a method.
    m_methods->Define("SetUserId", [](std::string_view) {}).Define("SetTheme", [](int) {});
    // Splash is not in the list: it gets a show method but no init or remove.
    for (const AdFormat* format :
         {&BannerFormat, &NativeFormat, &HalfInterstitialFormat, &FullscreenFormat, &RewardedFormat}) {
        m_methods->Define(Named("Init", *format), [] {});
        m_methods->Define(Named("Remove", *format), this, [this, format] { Remove(*format); });
    }

    const NativeHandle instance = NativeObject::Create(std::string(SdkClass));
    // m_methods is a separate object that the game does not receive. Because this instance defines
    // no methods itself, its calls arrive here by name and are journalled before they run.
    instance->DefineFallback({this, [this](std::string_view method, const NativeArgs& arguments) {
                                  Record(method, ForJournal(arguments));
                                  return m_methods->Invoke(method, arguments);
                              }});
    Native::Register(SdkClass).Define("Instance", [instance] { return instance; });
}

void AdSdk::DefineLoads() {
    // The two integers are ignored; a banner gets its area from ShowBanner.
    m_methods->Define("LoadBanner", this, [this](std::string unitId, int, int, NativeHandle listener) {
        Load(BannerFormat, {unitId}, listener);
    });
    // Unlike a banner, a native ad gets its area here and keeps it in the stock until it is shown.
    m_methods->Define(
        "LoadNative", this,
        [this](std::string unitId, float x, float y, float width, float height, NativeHandle listener) {
            Load(NativeFormat, {unitId, {x, y, width, height}}, listener);
        });
    m_methods->Define("LoadHalfInterstitial", this, [this](std::string unitId, NativeHandle listener) {
        Load(HalfInterstitialFormat, {unitId}, listener);
    });
    m_methods->Define("LoadFullscreen", this, [this](std::string unitId, int, NativeHandle listener) {
        Load(FullscreenFormat, {unitId}, listener);
    });
    m_methods->Define("LoadRewarded", this, [this](std::string unitId, int, NativeHandle listener) {
        Load(RewardedFormat, {unitId}, listener);
    });
    m_methods->Define("LoadRewardedServerJudge", this,
                      [this](std::string unitId, int, NativeHandle listener, std::string) {
                          Load(RewardedFormat, {unitId}, listener);
                      });
}

void AdSdk::DefineShows() {
    // A splash has no load step, so an ad is made on the spot.
    m_methods->Define("ShowSplash", this,
                      [this](NativeHandle listener) { Show(SplashFormat, LoadedAd{"splash"}, listener); });
    m_methods->Define("ShowBanner", this,
                      [this](float x, float y, float width, float height, NativeHandle listener) {
                          // With no banner in stock this stays empty, and Show answers with the
                          // failure callback.
                          std::optional<LoadedAd> ad = TakeLoaded(BannerFormat);
                          if (ad)
                              ad->area = {x, y, width, height};
                          Show(BannerFormat, ad, listener);
                      });
    m_methods->Define("ShowNative", this, [this](NativeHandle dislikeListener, NativeHandle listener) {
        Show(NativeFormat, TakeLoaded(NativeFormat), listener, dislikeListener);
    });
    for (const AdFormat* format : {&HalfInterstitialFormat, &FullscreenFormat, &RewardedFormat})
        m_methods->Define(Named("Show", *format), this, [this, format](NativeHandle listener) {
            Show(*format, TakeLoaded(*format), listener);
        });
}

void AdSdk::Load(const AdFormat& format, LoadedAd ad, const NativeHandle& listener) {
    const std::string operation = Named("load", format);
    // Only Fail stops a load; a Cancel outcome loads like a success.
    if (OutcomeOf(operation) == Outcome::Fail)
        return Answer(operation, listener, std::string(format.loadFailed), {ErrorCode, "no ad", Waterfall});

    NativeArgs details{Waterfall};
    // Formats are told apart by address, so callers must pass the shared constants; a copy of
    // RewardedFormat would get no request id.
    if (&format == &RewardedFormat) {
        ad.requestId = NewRequestId();
        details.push_back(ad.requestId);
    }
    Later(operation, [this, &format, ad, listener, details]() mutable {
        // Numbered when the load finishes, not when it is asked for, so the numbers follow the
        // order of completion.
        ad.number = m_adsLoaded++;
        ad.picture = SampleAd::LoadPicture(ad.number);
        // The ad is in stock before the listener hears of it, so a listener that shows it at once
        // finds it.
        m_stocks[format.name].loaded.push_back(std::move(ad));
        CallBack(listener, format.loaded, details);
        if (!format.cached.empty())
            CallBack(listener, format.cached);
    });
}

// Takes the latest load first and leaves older ones for later shows. An ad leaves the stock here,
// so it cannot be shown twice.
std::optional<AdSdk::LoadedAd> AdSdk::TakeLoaded(const AdFormat& format) {
    std::vector<LoadedAd>& loaded = m_stocks[format.name].loaded;
    if (loaded.empty())
        return std::nullopt;
    LoadedAd newest = std::move(loaded.back());
    loaded.pop_back();
    return newest;
}

void AdSdk::Show(const AdFormat& format, const std::optional<LoadedAd>& ad, const NativeHandle& listener,
                 const NativeHandle& dislikeListener) {
    const std::string operation = Named("show", format);
    // The ad was already taken from the stock, so a show that is set to fail still uses it up.
    if (!ad || OutcomeOf(operation) == Outcome::Fail)
        return Answer(operation, listener, std::string(format.showFailed), {ErrorCode, "cannot be shown"});

    SampleAd& shown =
        SampleAd::Show(format, {.number = ad->number,
                                .picture = ad->picture,
                                .seconds = Settings::GetFloat(SettingKey("seconds"), UsualSeconds),
                                .ending = EndingOf(format),
                                .listener = Calling(listener),
                                .dislikeListener = Calling(dislikeListener)});
    if (format.screenKind == ScreenKind::Inline) {
        // Takes down the previous ad of this format. It must run before the new one is stored as
        // shown, or it would remove the new one.
        Remove(format);
        shown.Place(ad->area);
    }
    m_stocks[format.name].shown = shown;

    // A native ad reports its drawn size before its impression, and after Place has set its area.
    if (&format == &NativeFormat)
        CallBack(listener, "onNativeRenderSuccess", {shown.DrawnSize().x, shown.DrawnSize().y});
    // Most formats send these three values. A rewarded ad adds the bidding type and the request id
    // its load reported, so the two callbacks can be matched.
    NativeArgs impression{Platform, ad->unitId, Ecpm};
    if (&format == &RewardedFormat)
        impression.insert(impression.end(), {BiddingType, ad->requestId});
    CallBack(listener, format.shown, impression);
}

// Affects the ad on screen; loaded ones stay in stock.
void AdSdk::Remove(const AdFormat& format) {
    if (const Ref<SampleAd> shown = m_stocks[format.name].shown)
        shown->Remove();
}

SampleAd::Ending AdSdk::EndingOf(const AdFormat& format) const {
    // Asked first, so a failing "playRewarded" breaks the video whatever "showRewarded" says.
    // Formats without a broke event skip this.
    if (!format.broke.empty() && OutcomeOf(Named("play", format)) == Outcome::Fail)
        return SampleAd::Ending::Broken;
    // Inline ads have no scripted ending; they stay until the player or the game removes them.
    if (format.screenKind == ScreenKind::Inline)
        return SampleAd::Ending::ByThePlayer;
    switch (OutcomeOf(Named("show", format))) {
        case Outcome::Succeed: return SampleAd::Ending::Watched;
        case Outcome::Cancel: return SampleAd::Ending::Skipped;
        default: return SampleAd::Ending::ByThePlayer;
    }
}

SampleAd::Listener AdSdk::Calling(const NativeHandle& listener) {
    // A null handle gives an empty callable, not one that would call into nothing. The lambda
    // below holds its own handle, which keeps the listener alive as long as the ad has it.
    if (!listener)
        return {};
    return [listener](std::string_view method, const NativeArgs& arguments) {
        CallBack(listener, method, arguments);
    };
}

} // namespace sorrelwick::standins
