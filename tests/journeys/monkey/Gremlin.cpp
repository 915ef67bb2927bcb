#include "journeys/monkey/Gremlin.h"

#include "platform/http/Http.h"
#include "platform/http/Reachability.h"
#include "platform/storage/Settings.h"
#include "support/game/AdViewer.h"

#include <fmt/format.h>

#include <algorithm>
#include <thread>

namespace sorrelwick::test {
namespace {

/// Each held reply occupies one of the server's workers, so a few must be left for the next frame's requests.
constexpr int MostHeldReplies = server::LocalServer::Workers / 2;

constexpr std::string_view Garbage[] = {"",
                                        "null",
                                        "[]",
                                        "<html><body>Bad Gateway",
                                        "\xff\xfe\x01",
                                        R"({"status":1000,"data":{"ui)",
                                        R"({"status":"1000"})",
                                        R"({"status":1000})",
                                        R"({"status":1000,"data":null})",
                                        R"({"status":1000,"data":{}})",
                                        R"({"status":1000,"data":[]})",
                                        R"({"status":1000,"data":[{}]})",
                                        R"({"status":1000,"data":false})",
                                        R"({"status":2000,"desc":"{0}<color=#f"})"};

constexpr AdKind AdKinds[] = {AdKind::Splash,           AdKind::Banner,     AdKind::Native,
                              AdKind::HalfInterstitial, AdKind::FullScreen, AdKind::Rewarded};
constexpr AdScript AdFailures[] = {AdScript::PlaysByItself, AdScript::ClosesEarly, AdScript::LoadFails,
                                   AdScript::ShowFails, AdScript::VideoBreaks};
constexpr double UsualAdLoadSeconds = 0.1;

constexpr std::string_view SdkOperations[] = {
    "oneKey.init",    "oneKey.preGet", "oneKey.page",  "oneKey.authorize", "share.authorize",
    "share.userInfo", "share.share",   "gallery.save", "sms.deliver",      "permissions.request"};

} // namespace

void Gremlin::OnRunStarted() {
    m_transport = &WatchedTransport::Install();
}

void Gremlin::Meddle() {
    struct Deed {
        int weight;
        void (Gremlin::*act)();
    };
    static constexpr Deed Deeds[] = {{10, &Gremlin::SpoilReplies}, {6, &Gremlin::HoldReplies},
                                     {1, &Gremlin::CutNetwork},    {6, &Gremlin::SpoilAds},
                                     {2, &Gremlin::SpoilSdk},      {10, &Gremlin::MendServer},
                                     {3, &Gremlin::MendSdks}};
    if (!m_journey.IsServerUp())
        return MendServer();
    AwaitPromptReplies(); // What is already on its way would race with the deed.
    (this->*m_dice.PickByWeight(Deeds).act)();
}

void Gremlin::MendEverything() {
    MendServer();
    MendSdks();
}

void Gremlin::AwaitPromptReplies() {
    // What the game has open is up to the game alone, while what has reached the server depends on the
    // threads. Only the first may decide which replies come with the next frame.
    // A held reply to a request that the game gave up would pass for one that it still waits for.
    const bool isAnyAbandoned = m_transport && m_transport->TakeAbandoned();
    const bool isCrowded = Http::InFlight() >= MostHeldReplies;
    if (isAnyAbandoned && HeldReplies() > 0)
        m_journey.Server().ReleaseReplies();
    AwaitArrivals();
    if (isCrowded)
        ReleaseReplies();
}

void Gremlin::ReleaseReplies() {
    AwaitArrivals();
    while (HeldReplies() > 0) {
        m_journey.Server().ReleaseReplies();
        AwaitArrivals();
    }
}

int Gremlin::HeldReplies() const {
    return m_journey.IsServerUp() ? m_journey.Server().HeldReplies() : 0;
}

void Gremlin::AwaitArrivals() {
    while (Http::Unanswered() > HeldReplies()) {
        // The rest wait for a worker. This is the one case in which the timing may change what the game sees.
        if (HeldReplies() >= server::LocalServer::Workers)
            m_journey.Server().ReleaseReplies();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

void Gremlin::SpoilReplies() {
    server::Fault fault{.path = AnyPath()};
    switch (m_dice.Below(4)) {
        case 0: fault.httpStatus = m_dice.Pick(std::array{304, 404, 500}); break;
        case 1: fault.status = m_dice.Pick(std::array{0, 2000, 2100}); break;
        default: fault.body = m_dice.Pick(Garbage);
    }
    if (m_dice.OneIn(5))
        fault.delayMilliseconds = server::Fault::UntilReleased;
    Inject(fault, fmt::format("HTTP {}, status {}, body {:?}{}", fault.httpStatus.value_or(200),
                              fault.status.value_or(1000), fault.body.value_or(""),
                              fault.delayMilliseconds ? ", late" : ""));
}

void Gremlin::HoldReplies() {
    Inject({.path = AnyPath(), .delayMilliseconds = server::Fault::UntilReleased}, "late");
}

void Gremlin::CutNetwork() {
    m_announce("the network goes");
    m_journey.StopServer();
    if (!m_dice.OneIn(3))
        Reachability::Set(NetworkReachability::NotReachable);
}

void Gremlin::SpoilAds() {
    const AdKind kind = m_dice.OneIn(2) ? AdKind::Rewarded : m_dice.Pick(AdKinds);
    const AdScript script = m_dice.Pick(AdFailures);
    const double loadSeconds = m_dice.Pick(std::array{UsualAdLoadSeconds, 2.0, 8.0});
    m_announce(fmt::format("ads of kind {} follow script {}, and load in {} s", static_cast<int>(kind),
                           static_cast<int>(script), loadSeconds));
    AdViewer::Script(kind, script);
    AdViewer::SetLoadSeconds(kind, loadSeconds);
}

void Gremlin::SpoilSdk() {
    const std::string_view operation = m_dice.Pick(SdkOperations);
    const std::string_view outcome = m_dice.OneIn(2) ? "fail" : "cancel";
    m_announce(fmt::format("{} will {}", operation, outcome));
    Settings::SetString(fmt::format("standins.{}", operation), outcome);
}

void Gremlin::MendServer() {
    m_announce("network and server are well");
    ReleaseReplies();
    if (!m_journey.IsServerUp())
        m_journey.StartServer();
    m_journey.Server().ClearFaults();
    Reachability::Set(m_dice.OneIn(4) ? NetworkReachability::ViaCarrierDataNetwork
                                      : NetworkReachability::ViaLocalAreaNetwork);
}

void Gremlin::MendSdks() {
    m_announce("the SDKs are well");
    for (const AdKind kind : AdKinds) {
        AdViewer::Script(kind, AdScript::Normal);
        AdViewer::SetLoadSeconds(kind, UsualAdLoadSeconds);
    }
    for (const std::string_view operation : SdkOperations)
        Settings::SetString(fmt::format("standins.{}", operation), "ask");
}

std::string Gremlin::AnyPath() {
    // Which requests reach the server may depend on the threads, but which ones the game sends does not.
    m_knownPaths.merge(m_transport->paths);
    return m_knownPaths.empty() || m_dice.OneIn(3) ? "" : m_dice.Pick(m_knownPaths);
}

void Gremlin::Inject(const server::Fault& fault, std::string_view what) {
    m_announce(fmt::format("replies to *{}: {}", fault.path, what));
    m_journey.Server().Inject(fault);
}

} // namespace sorrelwick::test
