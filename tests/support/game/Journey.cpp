#include "support/game/Journey.h"

#include "app/Launch.h"
#include "platform/core/Random.h"
#include "platform/storage/Settings.h"
#include "standins/Standins.h"

namespace sorrelwick::test {

Journey::Journey() {
    UsePackagedFolder(SORRELWICK_ASSETS_DIR);
    StartServer();
}

void Journey::UseSettings(std::string json) {
    // Applied at once and also kept, so `OnRunStarted` can lay the same objects down again in the
    // same order.
    Settings::Overlay(json);
    m_settings.push_back(std::move(json));
}

void Journey::Launch() {
    // The flag goes up before the work starts, so the call from each later frame returns here
    // until a new run lowers it.
    if (std::exchange(m_isLaunched, true))
        return;
    standins::InstallStandins();
    LaunchGame();
}

void Journey::StartServer() {
    m_server = std::make_unique<server::LocalServer>(server::ServerOptions{.assets = SORRELWICK_ASSETS_DIR,
                                                                           .data = m_serverFolder.Path(),
                                                                           .port = m_port,
                                                                           .config = m_serverConfig,
                                                                           .seed = 1,
                                                                           .time = WallClockSeconds(),
                                                                           .recordRequests = true});
    // Kept for the next server, which then answers at the address that the settings already hold.
    m_port = m_server->Port();
}

void Journey::WaitForFloat(std::string_view text, double seconds) {
    constexpr std::string_view Message = "FloatMessage/Content";
    // The text must match exactly, and also names the wait if it fails.
    player.WaitUntil(
        text, [&] { return player.Sees(Message) && player.Read(Message) == text; }, seconds);
}

void Journey::UseServerConfig(std::string json) {
    if (m_server)
        m_server->Configure(json);
    // Replaces the kept configuration and does not merge with it, so a later server gets only the
    // last one.
    m_serverConfig = std::move(json);
}

bool Journey::WaitForQuit(double seconds) {
    return WaitUntil([this] { return App().IsQuitting(); }, seconds);
}

void Journey::SkipWallClock(double seconds) {
    // 1.5 seconds add 1500 ms. The server follows with the next frame if `serverFollowsClock` is
    // on.
    Clock().SetUtcMilliseconds(Clock().UtcMilliseconds() + static_cast<std::int64_t>(seconds * 1000));
}

void Journey::OnRunStarted() {
    RunFixture::OnRunStarted();
    m_isLaunched = false;
    // The same dice in every test, but not in every run: the server refuses ids that it has seen.
    Random::Seed(++m_runCount);

    const std::string address = "http://127.0.0.1:" + std::to_string(m_port);
    Settings::SetString("gameServer", address);
    Settings::SetString("configServer", address);
    Settings::SetString("downloadUrl", address + "/download/");
    Settings::SetString("webHost", address + "/");
    Settings::Overlay(R"({"device": {"language": 40}})");
    // These come last, so a test's own settings can override the values above.
    for (const std::string& json : m_settings)
        Settings::Overlay(json);
}

void Journey::BeforeFrame() {
    Launch();
    // This runs before `Step` advances the clock, so the server's time is that of the frame
    // before, in whole seconds.
    if (m_server && serverFollowsClock)
        m_server->SetTime(WallClockSeconds());
}

} // namespace sorrelwick::test
