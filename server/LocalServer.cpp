#include "server/LocalServer.h"

#include "server/Backend.h"
#include "server/Site.h"
#include "server/api/GameApi.h"

#include <fmt/format.h>
#include <httplib.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace sorrelwick::server {
namespace {

constexpr auto Loopback = "127.0.0.1";
constexpr std::size_t MaxBodySize = 64 * 1024;

/// The library's server, with its socket set up for a local game.
class Listener : public httplib::Server {
public:
    Listener() {
        new_task_queue = [] { return new httplib::ThreadPool(LocalServer::Workers); };
        // The default would share a busy port with its owner instead of failing.
        set_socket_options([](int socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        set_keep_alive_max_count(1); // An idle connection would occupy a worker and hold up the shutdown.
        set_keep_alive_timeout(1);
        set_tcp_nodelay(true);
        set_payload_max_length(MaxBodySize);
    }

    /// Returns the port it got.
    int Bind(int port) {
        const int bound = port == 0 ? bind_to_any_port(Loopback) : bind_to_port(Loopback, port) ? port : -1;
        if (bound < 0)
            throw std::runtime_error(
                fmt::format("cannot listen on {}:{}: the port is in use or not allowed", Loopback, port));
        ::listen(svr_sock_, SOMAXCONN); // The library's backlog of five drops part of a burst.
        return bound;
    }
};

bool Applies(const Fault& fault, const Request& request) {
    return fault.times != 0 && request.path.ends_with(fault.path) &&
           (fault.method.empty() || fault.method == request.method) &&
           std::ranges::includes(request.fields, fault.fields);
}

std::optional<Response> Replacement(const Fault& fault) {
    if (!fault.httpStatus && !fault.status && !fault.body)
        return std::nullopt;
    return Response{fault.httpStatus.value_or(200),
                    fault.body.value_or(fault.status ? RefusalText(*fault.status, fault.desc) : "")};
}

} // namespace

class LocalServer::Host {
public:
    explicit Host(const ServerOptions& options) : backend(options), m_recordRequests(options.recordRequests) {
        port = m_listener.Bind(options.port ? *options.port : backend.keys.port);
        backend.address = fmt::format("http://{}:{}", Loopback, port);
        const auto serve = [this](const httplib::Request& in, httplib::Response& out) { Serve(in, out); };
        m_listener.Get(".*", serve).Post(".*", serve);
        m_thread = std::jthread([this] { m_listener.listen_after_bind(); });
        while (!m_listener.is_running()) // Until then a stop would be ignored.
            std::this_thread::yield();
    }

    ~Host() {
        {
            const std::scoped_lock lock(mutex);
            m_stopping = true;
        }
        released.notify_all();
        m_listener.stop();
    }

    std::mutex mutex; ///< Guards every member: requests are answered one at a time.
    Backend backend;
    int port = 0;
    std::vector<Fault> faults;
    std::vector<Request> requests;
    std::condition_variable released, left;
    int releases = 0;
    int heldReplies = 0;
    /// Of the held replies, those that a release has let go but that have yet to leave their hold.
    int releasedReplies = 0;

private:
    void Serve(const httplib::Request& in, httplib::Response& out) {
        const Response response = Answer({.method = in.method,
                                          .path = in.path,
                                          .fields = {in.params.begin(), in.params.end()},
                                          .body = in.body,
                                          .headers = {in.headers.begin(), in.headers.end()}});
        if (response.status != 200) // Left unset, the library picks 200 or, for a Range, 206.
            out.status = response.status;
        out.set_content(response.body, response.contentType);
    }

    Response Answer(const Request& request) {
        std::unique_lock lock(mutex);
        if (m_recordRequests)
            requests.push_back(request);
        const Fault fault = TakeFault(request);
        std::optional<Response> response = Replacement(fault);
        if (!response)
            response = request.path.starts_with(ApiRoot) ? AnswerApi(backend, request)
                                                         : AnswerSite(backend, request);
        if (fault.delayMilliseconds > 0)
            Hold(lock, std::chrono::milliseconds(fault.delayMilliseconds));
        return *response;
    }

    Fault TakeFault(const Request& request) {
        const auto fault = std::find_if(faults.rbegin(), faults.rend(),
                                        [&](const Fault& each) { return Applies(each, request); });
        if (fault == faults.rend())
            return {};
        if (fault->times > 0)
            --fault->times;
        return *fault;
    }

    void Hold(std::unique_lock<std::mutex>& lock, std::chrono::milliseconds delay) {
        const int seen = releases;
        ++heldReplies;
        released.wait_for(lock, delay, [&] { return m_stopping || releases != seen; });
        --heldReplies;
        if (releases != seen) {
            --releasedReplies;
            left.notify_all();
        }
    }

    bool m_recordRequests;
    bool m_stopping = false;
    Listener m_listener;
    std::jthread m_thread;
};

LocalServer::LocalServer(const ServerOptions& options) : m_host(std::make_unique<Host>(options)) {}

LocalServer::~LocalServer() = default;

int LocalServer::Port() const {
    return m_host->port;
}

std::string LocalServer::Address() const {
    return m_host->backend.address;
}

void LocalServer::Configure(const std::string& config) {
    const std::scoped_lock lock(m_host->mutex);
    m_host->backend.config = m_host->backend.config.With(config);
}

void LocalServer::SetTime(std::int64_t time) {
    const std::scoped_lock lock(m_host->mutex);
    m_host->backend.stoppedTime = time;
}

Player LocalServer::ReadPlayer(const std::string& deviceId) const {
    const std::scoped_lock lock(m_host->mutex);
    World& world = m_host->backend.world;
    const Player* player = deviceId.empty() ? &world.Newest() : world.Find(&Player::deviceId, deviceId);
    if (!player)
        throw std::runtime_error("that device has no account");
    return *player;
}

void LocalServer::ChangePlayer(const std::function<void(Player&)>& change, const std::string& deviceId) {
    const std::scoped_lock lock(m_host->mutex);
    Backend& backend = m_host->backend;
    change(deviceId.empty() ? backend.world.Newest() : backend.AccountOf(deviceId));
    backend.Save();
}

void LocalServer::Inject(Fault fault) {
    const std::scoped_lock lock(m_host->mutex);
    m_host->faults.push_back(std::move(fault));
}

void LocalServer::ClearFaults() {
    const std::scoped_lock lock(m_host->mutex);
    m_host->faults.clear();
}

void LocalServer::ReleaseReplies() {
    Host& host = *m_host;
    std::unique_lock lock(host.mutex);
    ++host.releases;
    host.releasedReplies = host.heldReplies;
    host.released.notify_all();
    host.left.wait(lock, [&] { return host.releasedReplies == 0; });
}

int LocalServer::HeldReplies() const {
    const std::scoped_lock lock(m_host->mutex);
    return m_host->heldReplies;
}

std::vector<Request> LocalServer::Requests(const std::string& path) const {
    const std::scoped_lock lock(m_host->mutex);
    std::vector<Request> found;
    std::ranges::copy_if(m_host->requests, std::back_inserter(found),
                         [&](const Request& request) { return request.path.ends_with(path); });
    return found;
}

void LocalServer::ClearRequests() {
    const std::scoped_lock lock(m_host->mutex);
    m_host->requests.clear();
}

} // namespace sorrelwick::server
