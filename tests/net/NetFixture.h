#pragma once

#include "kernel/event/IEventManager.h"
#include "net/HTTPNetMgr.h"
#include "net/NetData.h"
#include "net/NetEvents.h"
#include "net/RecordingHost.h"
#include "server/LocalServer.h"
#include "support/kernel/KernelFixture.h"

namespace sorrelwick::test {

/// The client on its own, talking to the local server over loopback.
class NetFixture : public KernelFixture {
public:
    static HTTPNetMgr& Net() { return *HTTPNetMgr::Instance(); }
    static NetData& Data() { return NetData::Instance(); }
    RecordingHost& Host() { return *m_host; }
    server::LocalServer& Server() { return m_server; }

    /// Answers the next request to `path` with a success that carries `data`.
    void Answer(std::string path, std::string_view data, std::string_view desc = {});
    /// The requests that have gone out since the last call, their paths without the API's root.
    std::vector<server::Request> TakeRequests();
    /// The same, as sorted paths.
    Lines TakePaths();

    /// An action that adds `line` to `heard`.
    Action Say(std::string line);
    /// Adds every such event to `heard`, as "event", or "event <state>" if it has one.
    template <class Event>
    void Listen() {
        FrameworkBoot::Event().Subscribe<Event>(
            {m_listener.get(), [this](const Event& event) { Hear(event); }});
    }
    void StopListening() { m_listener = std::make_unique<Listener>(); }
    Lines TakeHeard() { return std::exchange(heard, {}); }

    Lines heard;

protected:
    NetFixture();
    void OnRunStarted() override;

private:
    struct Listener : Trackable {};

    template <class Event>
    void Hear([[maybe_unused]] const Event& event) {
        if constexpr (std::derived_from<Event, ResponseEvent>)
            HearResponse(event);
        else
            heard.push_back("event");
    }
    void HearResponse(const ResponseEvent& event);

    TempFolder m_serverData;
    server::LocalServer m_server;
    RecordingHost* m_host = nullptr;
    std::unique_ptr<Listener> m_listener = std::make_unique<Listener>();
};

} // namespace sorrelwick::test
