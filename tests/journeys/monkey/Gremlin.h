#pragma once

#include "journeys/monkey/WatchedTransport.h"
#include "support/Dice.h"
#include "support/game/Journey.h"

#include <set>

namespace sorrelwick::test {

/// Breaks what lies outside the game: the network, the server's replies, the ads and the other SDKs. Each
/// deed is announced before it is done.
class Gremlin {
public:
    Gremlin(Journey& journey, Dice& dice, ActionOf<const std::string&> announce)
        : m_journey(journey), m_dice(dice), m_announce(std::move(announce)) {}

    /// Call it at the start of every run, before the game sends anything.
    void OnRunStarted();
    /// Breaks one more thing, or mends some.
    void Meddle();
    void MendEverything();

    /// Call it before each frame. It waits for every reply that the server is not holding back, so that how
    /// late a reply comes depends on the game's clock alone. When too many are held, it lets them all go.
    void AwaitPromptReplies();
    /// Lets every held reply go, and waits for them.
    void ReleaseReplies();

private:
    int HeldReplies() const;
    /// Until each request in flight has been answered or is held.
    void AwaitArrivals();

    void SpoilReplies();
    void HoldReplies();
    void CutNetwork();
    void SpoilAds();
    void SpoilSdk();
    void MendServer();
    void MendSdks();

    /// One that the game has asked for, or the empty one that stands for all.
    std::string AnyPath();
    void Inject(const server::Fault& fault, std::string_view what);

    Journey& m_journey;
    Dice& m_dice;
    ActionOf<const std::string&> m_announce;
    WatchedTransport* m_transport = nullptr;
    std::set<std::string> m_knownPaths;
};

} // namespace sorrelwick::test
