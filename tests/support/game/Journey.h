#pragma once

#include "server/LocalServer.h"
#include "support/RunFixture.h"
#include "support/game/GamePlayer.h"

#include <gmock/gmock.h>

namespace sorrelwick::test {

/// The whole game: the real packed content, the stand-ins, and a local server of its own over loopback, on a
/// clock that the test steps.
///
/// The game is launched with the first frame of each run, so a test prepares settings and server first:
///
///     Server().Configure(R"({"remote": {"IsOpenFullModule": 0}})");
///     player.PassStartGate();
///     Restart();
///     player.PassStartGate();
class Journey : public RunFixture {
public:
    /// Lays a JSON object over the settings, for this run and the later ones.
    void UseSettings(std::string json);

    /// Installs the stand-ins and loads the first scene now, for a test that replaces or listens to something
    /// before the first frame.
    void Launch();

    /// It records its requests, and keeps its accounts across `Restart`.
    server::LocalServer& Server() { return *m_server; }
    /// In between, connections are refused. The accounts survive; faults and `Configure` do not.
    void StopServer() { m_server.reset(); }
    void StartServer();
    bool IsServerUp() const { return m_server != nullptr; }
    /// Like `Server().Configure`, but it also holds for the later servers, and for the next one when the
    /// server is down.
    void UseServerConfig(std::string json);

    /// How many requests the server has had whose path ends so.
    int Sent(const std::string& path) { return static_cast<int>(Server().Requests(path).size()); }
    /// The server refuses the next request to that path, with "模拟故障".
    void Refuse(const std::string& path) { Server().Inject({.path = path, .times = 1, .status = 2000}); }
    /// Fails unless the floating message comes to read so.
    void WaitForFloat(std::string_view text, double seconds = 10);

    /// Runs frames until the game has quit by itself; false if it has not after `seconds`.
    [[nodiscard]] bool WaitForQuit(double seconds = 2);
    /// Moves the wall clock on, as if that much time had passed between two frames, and no timer with it.
    void SkipWallClock(double seconds);

    GamePlayer player{*this};
    /// Switch it off to give the server a time of its own.
    bool serverFollowsClock = true;

protected:
    Journey();

    void OnRunStarted() override;
    void BeforeFrame() override;

private:
    std::int64_t WallClockSeconds() { return Clock().UtcMilliseconds() / 1000; }

    TempFolder m_serverFolder;
    std::unique_ptr<server::LocalServer> m_server;
    std::string m_serverConfig;
    int m_port = 0;
    std::vector<std::string> m_settings;
    std::uint32_t m_runCount = 0;
    bool m_isLaunched = false;
};

} // namespace sorrelwick::test
