#pragma once

#include "ads/AdKind.h"
#include "support/Player.h"

namespace sorrelwick::test {

/// What the stand-in SDK does with a kind of ad.
enum class AdScript {
    /// The default: the ad waits for the player.
    Normal,
    /// For a journey that is about something else: an ad that covers the game closes without a tap.
    PlaysByItself,
    ClosesEarly,
    LoadFails,
    ShowFails,
    VideoBreaks,
};

/// The player's dealings with the stand-in's ads that cover the game. Each action first waits for such an ad,
/// and returns once the game has heard of it.
///
///     AdViewer(player).WatchToTheEnd();
///     AdViewer::Script(AdKind::Rewarded, AdScript::ShowFails);
class AdViewer {
public:
    explicit AdViewer(Player& player) : m_player(player) {}

    void WatchToTheEnd();
    /// Skips a video, or closes a half-screen ad.
    void CloseEarly();
    void Click();
    static bool SeesAd() { return Player::Sees("AdVideo") || Player::Sees("AdCard"); }

    /// These last until the end of the run. They do not reach an ad that is loaded already: to fail a load
    /// of a kind that is preloaded, script it before the login.
    static void Script(AdKind kind, AdScript script);
    static void SetLoadSeconds(AdKind kind, double seconds);

private:
    /// The root of the ad's screen.
    std::string AwaitAd();
    void Tap(const std::string& path);

    Player& m_player;
};

} // namespace sorrelwick::test
