#pragma once

#include "server/Http.h"
#include "server/Player.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sorrelwick::server {

struct ServerOptions {
    std::string assets; ///< The packaged folder: settings.json, server.json, Bundles/ and pages/.
    std::string data;   ///< Holds the state file and, if wanted, a server.json laid over the packaged one.
    std::optional<int> port = 0;       ///< 0 takes a free port; none takes that of the "gameServer" setting.
    std::string config;                ///< JSON laid over both server.json files.
    std::optional<std::uint32_t> seed; ///< For draws and codes.
    std::optional<std::int64_t> time;  ///< Starts with the clock stopped at these UTC seconds.
    bool recordRequests = false;       ///< Requests hold personal data, so only tests keep them.
};

/// Makes some requests go wrong. A request whose answer is replaced books nothing; one that is only
/// delayed is booked at once.
struct Fault {
    static constexpr int Always = -1;
    /// A delay that lasts until `LocalServer::ReleaseReplies`.
    static constexpr int UntilReleased = 3'600'000;

    std::string path;   ///< The end of the paths it applies to, such as "auth/user/info"; empty for all.
    std::string method; ///< Empty for all.
    std::map<std::string, std::string> fields; ///< Query fields that must have these values.
    int times = Always;

    int delayMilliseconds = 0;
    std::optional<int> httpStatus;
    std::optional<int> status; ///< Answers with an envelope of this status, `desc` and no data.
    std::string desc = "模拟故障";
    std::optional<std::string> body;
};

/// The stand-in for the game server, the configuration service, the download host and the web site. It
/// listens on loopback, on threads of its own, for as long as it lives, and moves no real money.
/// Every operation may be called from any thread.
class LocalServer {
public:
    /// Requests answered at once. A held reply occupies one, and a request beyond them waits for one.
    static constexpr int Workers = 32;

    /// Throws `std::runtime_error` with a one-line reason when a file is unusable or the port is busy.
    explicit LocalServer(const ServerOptions& options);
    ~LocalServer();

    int Port() const;
    /// "http://127.0.0.1:<port>"
    std::string Address() const;

    /// Lays JSON over the current switches and amounts.
    void Configure(const std::string& config);
    /// Stops the clock at the given UTC seconds.
    void SetTime(std::int64_t time);

    /// The account of a device, by default the newest account. Throws when there is none.
    Player ReadPlayer(const std::string& deviceId = {}) const;
    /// Changes and saves that account. Naming a device that has not logged in yet opens one for it.
    void ChangePlayer(const std::function<void(Player&)>& change, const std::string& deviceId = {});

    /// Of the faults that apply to a request, the one injected last is used.
    void Inject(Fault fault);
    void ClearFaults();
    /// Sends the replies that a delay is holding back right now, and returns once none of them is held.
    void ReleaseReplies();
    int HeldReplies() const;

    /// The recorded requests whose path ends in `path`, oldest first.
    std::vector<Request> Requests(const std::string& path = {}) const;
    void ClearRequests();

private:
    class Host;
    std::unique_ptr<Host> m_host;
};

} // namespace sorrelwick::server
