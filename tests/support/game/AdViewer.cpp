/*
 * Deals with an ad on screen as a player would, and steers the coming ads through settings. Each
 * action waits for one of the two ad screens, takes the name of its root and appends the button to
 * it. The scripting side only writes settings, so it needs no player.
 */
#include "support/game/AdViewer.h"

#include "platform/storage/Settings.h"
#include "support/RunFixture.h"

#include <fmt/format.h>

namespace sorrelwick::test {

namespace {

constexpr PerAdKind<std::string_view> SwitchNames{
    {"Splash", "Banner", "Native", "HalfInterstitial", "Fullscreen", "Rewarded"}};

// "show" and `Rewarded` give "standins.ads.showRewarded".
std::string SwitchKey(std::string_view operation, AdKind kind) {
    return fmt::format("standins.ads.{}{}", operation, SwitchNames[kind]);
}

std::string_view ShowOutcome(AdScript script) {
    switch (script) {
        case AdScript::PlaysByItself: return "succeed";
        case AdScript::ClosesEarly: return "cancel";
        case AdScript::ShowFails: return "fail";
        // `LoadFails` and `VideoBreaks` end here too: their failure is carried by the load or the
        // play key.
        default: return "ask";
    }
}

} // namespace

void AdViewer::WatchToTheEnd() {
    Tap(AwaitAd() + "/Btn_Close");
}

void AdViewer::CloseEarly() {
    Tap(AwaitAd() == "AdVideo" ? "AdVideo/Btn_Skip" : "AdCard/Btn_Close");
}

void AdViewer::Click() {
    Tap(AwaitAd() + "/Btn_Open");
}

// Writes all three keys each time, so a new script fully replaces the last one for that kind.
// `VideoBreaks` gives "ask", "ask" and "fail"; `Normal` puts all three back to "ask".
void AdViewer::Script(AdKind kind, AdScript script) {
    Settings::SetString(SwitchKey("load", kind), script == AdScript::LoadFails ? "fail" : "ask");
    Settings::SetString(SwitchKey("show", kind), ShowOutcome(script));
    Settings::SetString(SwitchKey("play", kind), script == AdScript::VideoBreaks ? "fail" : "ask");
}

void AdViewer::SetLoadSeconds(AdKind kind, double seconds) {
    Settings::Overlay(
        fmt::format(R"({{"standins": {{"ads": {{"load{}Delay": {}}}}}}})", SwitchNames[kind], seconds));
}

std::string AdViewer::AwaitAd() {
    m_player.WaitUntil("an ad is on screen", &SeesAd);
    // The video wins if both screens are up.
    return Player::Sees("AdVideo") ? "AdVideo" : "AdCard";
}

void AdViewer::Tap(const std::string& path) {
    m_player.TapWhenReady(path);
    // Exactly one more frame, in which the game can react to the tap.
    m_player.Wait(RunFixture::FrameSeconds);
}

} // namespace sorrelwick::test
