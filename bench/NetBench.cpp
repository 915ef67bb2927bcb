/*
 * Measures the main thread's share of a request to a local server, leaving out the wait for the
 * reply. `OnlineClient` sets up folders, settings and host, sends the visitor login, and runs a
 * frame once replies have been awaited. Each iteration then times the sending and the frame that
 * handles the reply as two pieces and adds them.
 */
#include "kernel/module/FrameworkBoot.h"
#include "net/HTTPNetMgr.h"
#include "net/RecordingHost.h"
#include "platform/http/Http.h"
#include "platform/loop/Application.h"
#include "platform/loop/Clock.h"
#include "platform/storage/Folders.h"
#include "platform/storage/Settings.h"
#include "server/LocalServer.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

namespace sorrelwick::bench {
namespace {

/// A client that is logged in to the local server.
class OnlineClient {
public:
    OnlineClient() {
        Folders::SetPackaged(SORRELWICK_CONTENT_DIR);
        Folders::SetWritable(m_folder / "game");
        // The address must be set before the login below, which is the first request sent here.
        Settings::SetString("gameServer", m_server.Address());
        RunState::Install<INetHost>(std::make_unique<test::RecordingHost>());
        HTTPNetMgr::Instance()->SendLoginVisitorRequest();
        Http::AwaitReplies(10);
        RunFrame();
    }

    void RunFrame() {
        m_application.Step();
        FrameworkBoot::Update(0, 0);
    }

private:
    // The folder comes first because the server's data lies in it. Members are destroyed in
    // reverse, so it also goes last.
    test::TempFolder m_folder;
    server::LocalServer m_server{{.assets = SORRELWICK_CONTENT_DIR, .data = m_folder / "server"}};
    Application m_application{std::make_unique<SteppedClock>()};
};

double SecondsOf(auto work) {
    const SystemClock clock;
    const double start = clock.MonotonicSeconds();
    work();
    return clock.MonotonicSeconds() - start;
}

/// All that a request costs the main thread: building, signing and handing it over, and later the frame in
/// which its reply is parsed, stored and announced.
void RequestAndReply(benchmark::State& state, void (HTTPNetMgr::*send)(const Action&, const Action&)) {
    OnlineClient client;
    benchmark::IterationCount successes = 0;
    const Action count = [&successes] { ++successes; };
    for (auto _ : state) {
        const double sending = SecondsOf([&] { (HTTPNetMgr::Instance()->*send)(count, {}); });
        Http::AwaitReplies(10);
        // If sending takes 40 µs, the wait 300 µs and the frame 60 µs, the iteration counts as 100
        // µs.
        state.SetIterationTime(sending + SecondsOf([&] { client.RunFrame(); }));
    }
    if (successes != state.iterations())
        state.SkipWithError("A request failed.");
}

void Timing(benchmark::internal::Benchmark* benchmark) {
    // Manual time makes the library use the value from `SetIterationTime` instead of its own
    // clock, which would include the wait.
    benchmark->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);
}

BENCHMARK_CAPTURE(RequestAndReply, UserInfo, &HTTPNetMgr::SendUserInfoRequest)->Apply(Timing);
BENCHMARK_CAPTURE(RequestAndReply, PlayStart, &HTTPNetMgr::SendGameStartLevelFourInOneRequest)->Apply(Timing);
BENCHMARK_CAPTURE(RequestAndReply, GradeTasks, &HTTPNetMgr::SendTaskGrand_Level_GetRequest)->Apply(Timing);

} // namespace
} // namespace sorrelwick::bench
