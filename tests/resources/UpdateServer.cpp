/*
 * Serves published files over HTTP on loopback from a thread of its own, and spoils answers on
 * demand. The test thread publishes files, queues faults and collects the list of requests, while
 * the server thread uses the same three containers in Answer, so each access takes the mutex.
 * Construction returns only when the server is running, and destruction stops it before joining
 * the thread.
 */
#include "resources/UpdateServer.h"

#include <httplib.h>

#include <optional>
#include <utility>

namespace sorrelwick::test {

struct UpdateServer::State {
    void Answer(const httplib::Request& request, httplib::Response& response);

    httplib::Server server;
    std::thread thread;
    int port = 0;

    std::mutex mutex;
    pack::FileMap files;
    std::vector<Fault> faults;
    std::vector<std::string> requests;
};

void UpdateServer::State::Answer(const httplib::Request& request, httplib::Response& response) {
    const std::lock_guard lock(mutex);
    const std::string name = request.matches[1];
    std::optional<Fault> fault;
    // The versions file is neither recorded nor spoiled, so each queued fault meets a request for
    // a bundle. One is used up for each such request, in order.
    if (name != "versions.bundle") {
        requests.push_back(name + " " + request.get_header_value("Range"));
        if (!faults.empty()) {
            fault = faults.front();
            faults.erase(faults.begin());
        }
    }

    // The library applies the ranges of the request to whatever is answered.
    if (fault == Fault::IgnoreRange || fault == Fault::NotFound)
        const_cast<httplib::Request&>(request).ranges.clear();
    if (fault == Fault::NotFound || !files.contains(name)) {
        response.status = 404;
        return response.set_content("not here", "text/plain");
    }

    std::string bytes = files[name];
    if (fault == Fault::WrongContent)
        bytes.back() ^= 1;
    response.set_content_provider(bytes.size(), "application/octet-stream",
                                  [=](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                      const bool isCut = fault == Fault::CutInHalf;
                                      // A cut answer sends half of the piece asked for and then
                                      // reports failure, which ends the transfer short of the
                                      // announced length.
                                      sink.write(bytes.data() + offset, isCut ? length / 2 : length);
                                      return !isCut;
                                  });
}

UpdateServer::UpdateServer() : m_state(std::make_unique<State>()) {
    State& state = *m_state;
    state.server.Get("/Linux/(.+)",
                     [&state](const auto& request, auto& response) { state.Answer(request, response); });
    state.server.set_keep_alive_max_count(1);
    // Binding before the thread starts makes the port known to Url at once.
    state.port = state.server.bind_to_any_port("127.0.0.1");
    state.thread = std::thread([&state] { state.server.listen_after_bind(); });
    // A stop sent before the loop runs could be lost, and the join in the destructor would then
    // never end.
    while (!state.server.is_running())
        std::this_thread::yield();
}

UpdateServer::~UpdateServer() {
    m_state->server.stop();
    m_state->thread.join();
}

std::string UpdateServer::Url() const {
    return "http://127.0.0.1:" + std::to_string(m_state->port) + "/";
}

void UpdateServer::Publish(pack::FileMap files) {
    const std::lock_guard lock(m_state->mutex);
    m_state->files = std::move(files);
}

void UpdateServer::Queue(std::vector<Fault> faults) {
    const std::lock_guard lock(m_state->mutex);
    m_state->faults = std::move(faults);
}

std::vector<std::string> UpdateServer::TakeRequests() {
    const std::lock_guard lock(m_state->mutex);
    return std::exchange(m_state->requests, {});
}

} // namespace sorrelwick::test
