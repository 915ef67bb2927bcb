/*
 * Tests the HTTP client against a real server that runs on its own thread within the same process.
 * The routes echo requests, send a large body, redirect, answer with a chosen status, or break off
 * halfway. Requests are started on the test's thread and their callbacks arrive while frames are
 * stepped, so most tests go through a helper that steps until nothing is in flight. Address
 * encoding and the announcement of network changes are covered at the end and need no server.
 */
#include "platform/http/Http.h"

#include "platform/core/ScopeExit.h"
#include "platform/http/Reachability.h"
#include "platform/http/Url.h"
#include "platform/storage/Files.h"
#include "support/RunFixture.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <future>

namespace sorrelwick::test {
namespace {

using namespace testing;
using namespace std::string_literals;
using Request = const httplib::Request&;
using Reply = httplib::Response&;

class HttpThreads : public RunFixture {
protected:
    HttpThreads() {
        // The number after each run of dots makes every piece different, so a lost, repeated or
        // swapped piece would show in a comparison.
        for (int number = 0; m_big.size() < 7'000'000; ++number)
            m_big.append(1000, '.').append(std::to_string(number));
        AddRoutes();
        // The port is bound before the thread starts, because the base address needs its number.
        m_base = "http://127.0.0.1:" + std::to_string(m_server.bind_to_any_port("127.0.0.1"));
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        // No test may send anything until the server accepts connections.
        while (!m_server.is_running())
            std::this_thread::yield();
    }

    ~HttpThreads() override {
        // A stalled handler blocks until this is set. Without it, joining the server's thread
        // could wait for ever.
        m_release.set_value();
        m_server.stop();
        m_thread.join();
    }

    // Sends a request and steps until nothing is in flight, then checks that the callback came
    // exactly once. It is therefore meant for one request at a time. If no reply came, at throws
    // and ends the test.
    HttpResponse Fetch(HttpRequest request) {
        std::vector<HttpResponse> responses;
        Http::Send(std::move(request), [&](const HttpResponse& response) { responses.push_back(response); });
        EXPECT_TRUE(WaitUntil([] { return Http::InFlight() == 0; }));
        EXPECT_EQ(responses.size(), 1u);
        return responses.at(0);
    }

    std::string m_base;
    std::string m_big;

private:
    void AddRoutes() {
        // Repeats the target as it was received, then three headers and the body, divided by bars.
        // A header that was not sent leaves its place empty.
        const auto echo = [](Request request, Reply reply) {
            std::string text = request.method + " " + request.target;
            for (const char* name : {"User-Agent", "Content-Type", "Content-Length"})
                text += "|" + request.get_header_value(name);
            reply.set_content(text + "|" + request.body, "text/plain");
        };
        m_server.Get("/echo.*", echo).Post("/echo", echo);
        m_server.Get("/big", [this](Request, Reply reply) { reply.set_content(m_big, "text/plain"); });
        m_server.Get(
            "/to", [](Request request, Reply reply) { reply.set_redirect(request.get_param_value("url")); });
        m_server.Get("/status/(.*)", [](Request request, Reply reply) {
            reply.status = std::stoi(request.matches[1]);
            // A 304 reply carries no body under HTTP.
            reply.body = reply.status == 304 ? "" : "sorry";
        });
        // Both send half of what they announce; then one hangs up, and the other hangs.
        m_server.Get("/(cut|stall)", [this](Request request, Reply reply) {
            const bool stalls = request.path == "/stall";
            reply.set_content_provider(8, "text/plain", [this, stalls](auto, auto, httplib::DataSink& sink) {
                sink.write("half", 4);
                if (stalls)
                    m_released.wait();
                return false;
            });
        });
    }

    httplib::Server m_server;
    std::thread m_thread;
    std::promise<void> m_release;
    // Shared so that several stalled handlers can wait for the one release. It must be declared
    // after the promise it is made from.
    std::shared_future<void> m_released = m_release.get_future();
};

TEST_F(HttpThreads, SendsExactlyWhatItIsGiven) {
    Http::SetUserAgent("agent(1;2)");
    // The dots in the path and the escaped space must reach the server as they were written.
    EXPECT_EQ(Fetch({.url = m_base + "/echo/../x?a=%20"}).body, "GET /echo/../x?a=%20|agent(1;2)|||");
    // A post without a body still announces a length of 0, and no content type is made up for it.
    EXPECT_EQ(Fetch({.method = HttpMethod::Post, .url = m_base + "/echo"}).body, "POST /echo|agent(1;2)||0|");
    EXPECT_EQ(Fetch({.method = HttpMethod::Post,
                     .url = m_base + "/echo",
                     .headers = {{"Content-Type", "application/json"}},
                     .body = "a\0b"s})
                  .body,
              "POST /echo|agent(1;2)|application/json|3|a\0b"s);
}

TEST_F(HttpThreads, TellsSuccessFromHttpAndNetworkErrors) {
    Files::WriteAtomically(DataFolder() + "/private", "private");
    const std::string local = "file://" + DataFolder() + "/private";
    // A status of 0 stands for a request that ended without a usable reply, which includes those
    // that are refused. Any other status is kept even when it counts as an error, as with 500.
    const struct {
        HttpRequest request;
        int status;
        bool isSuccess = false;
    } cases[] = {
        {{.url = m_base + "/status/299"}, 299, true},
        {{.url = m_base + "/status/304"}, 304, true},
        {{.url = m_base + "/to?url=/echo"}, 200, true},
        {{.url = local, .allowLocalFile = true}, 200, true},
        {{.url = m_base + "/status/500"}, 500},
        {{.url = "http://127.0.0.1:1/?token=secret"}, 0},
        {{.url = m_base + "/cut"}, 0},
        {{.url = m_base + "/big", .maxBodyBytes = 1000}, 0},
        {{.url = m_base + "/echo", .headers = {{"A", "b\r\nC: d"}}}, 0},
        {{.url = ""}, 0},
        {{.url = local}, 0},
        {{.url = local + "-not", .allowLocalFile = true}, 0},
        {{.url = m_base + "/to?url=" + local, .allowLocalFile = true}, 0},
    };
    // The error is empty exactly when the request succeeded, and it must not repeat the query of
    // the address, which may hold a token. The case of the redirect shows that leave to read local
    // files does not extend to where a server points.
    for (const auto& [request, status, isSuccess] : cases) {
        SCOPED_TRACE(request.url);
        const HttpResponse response = Fetch(request);
        EXPECT_EQ(response.status, status);
        EXPECT_EQ(response.IsSuccess(), isSuccess);
        EXPECT_EQ(response.error.empty(), isSuccess);
        EXPECT_THAT(response.error, Not(HasSubstr("secret")));
    }
}

TEST_F(HttpThreads, OnlyACompleteSuccessReplacesTheFile) {
    // The space and the percent sign show that the path is taken literally and not decoded as an
    // address.
    const std::string file = DataFolder() + "/a b%20";
    Files::WriteAtomically(file, "old");
    // 304 counts as a success but brings no content, so it must leave the file alone just as the
    // failures do.
    for (const char* path : {"/cut", "/status/404", "/status/304"}) {
        Fetch({.url = m_base + path, .saveTo = file});
        EXPECT_EQ(Files::Read(file), "old") << path;
    }
    // The limit of 10 bytes does not apply to a body that goes to a file.
    EXPECT_TRUE(Fetch({.url = m_base + "/big", .saveTo = file, .maxBodyBytes = 10}).IsSuccess());
    EXPECT_TRUE(Fetch({.url = "file:///" + file, .allowLocalFile = true, .saveTo = file + "2"}).IsSuccess());
    EXPECT_TRUE(Files::Read(file + "2") == m_big);
    // Just the file and its copy remain, so no temporary file is left behind by the failures or
    // the successes.
    EXPECT_THAT(Files::List(DataFolder()), SizeIs(2));
}

TEST_F(HttpThreads, StreamsARangeInPiecesButNeverAnErrorBody) {
    std::string received;
    int pieces = 0;
    const auto collect = [&](std::string_view bytes) {
        received += bytes;
        return ++pieces > 0;
    };
    // The body of the error goes into the response. Had it reached collect, the comparison with
    // the large body below would fail.
    EXPECT_EQ(Fetch({.url = m_base + "/status/404", .onData = collect}).body, "sorry");
    // The range starts at byte 10 and is open at its end, so the server answers 206 with the rest.
    EXPECT_EQ(Fetch({.url = m_base + "/big", .rangeStart = 10, .onData = collect}).status, 206);
    EXPECT_TRUE(received == m_big.substr(10));
    EXPECT_GT(pieces, 2);

    received.clear();
    EXPECT_TRUE(Fetch({.url = m_base + "/cut", .onData = collect}).IsNetworkError());
    // Pieces are handed on as they arrive, so the receiver may hold part of a body whose request
    // then fails.
    EXPECT_EQ(received, "half");
    // Returning false stops the transfer, which is reported as a network error.
    EXPECT_TRUE(
        Fetch({.url = m_base + "/big", .onData = [](std::string_view) { return false; }}).IsNetworkError());
}

TEST_F(HttpThreads, AStalledRequestHoldsUpNothingAndEndsSilently) {
    // Neither reply can complete while the test runs, so the clock has to move on without them.
    clockWaitsForReplies = false;
    const auto unexpected = [](const HttpResponse&) { ADD_FAILURE(); };
    HttpTransfer stalled = Http::Send({.url = m_base + "/stall"}, unexpected);
    // The returned handle is dropped at once, yet the request goes on, as the count of 1 after the
    // abort below shows.
    Http::Send({.url = m_base + "/stall", .saveTo = DataFolder() + "/file"}, unexpected);
    while (stalled.ReceivedBytes() < 4)
        std::this_thread::yield();
    Wait(60);
    EXPECT_TRUE(stalled.IsRunning());
    // 4 of the 8 announced bytes have come.
    EXPECT_EQ(stalled.Progress(), 0.5f);

    stalled.Abort();
    EXPECT_EQ(Http::InFlight(), 1);
    // Ends the second request as well, without calling back and without leaving a partial file.
    Restart();
    EXPECT_THAT(Files::List(DataFolder()), IsEmpty());
}

TEST_F(HttpThreads, CompletesInALaterFrameWhateverOtherCallbacksDo) {
    std::vector<std::string> calls;
    HttpTransfer second;
    const Action send = [&] {
        Http::Send({.url = m_base + "/echo"}, [&](const HttpResponse&) {
            // The second reply has already arrived by now, but aborting must still keep its
            // callback from running.
            second.Abort();
            throw std::runtime_error("first");
        });
        second =
            Http::Send({.url = m_base + "/echo"}, [&](const HttpResponse&) { calls.push_back("second"); });
        // Even an address that fails at once must report through a later frame and not from within
        // Send.
        Http::Send({.url = "invalid"}, [&](const HttpResponse&) { calls.push_back("third"); });
        // Waits inside the frame until the replies are there, so the empty list after the first
        // step is not merely due to a slow server.
        EXPECT_TRUE(Http::AwaitReplies(30));
    };
    App().On(Phase::Input) += send;
    Step();
    App().On(Phase::Input) -= send;
    EXPECT_THAT(calls, IsEmpty());
    // The first callback aborts the second request and throws. The third must be called all the
    // same, and the error goes to the console.
    Step();
    EXPECT_THAT(calls, ElementsAre("third"));
    EXPECT_THAT(console.Take(LogType::Exception), ElementsAre(HasSubstr("first")));
}

TEST_F(HttpThreads, LoopbackBypassesTheProxy) {
    // Nothing is expected to listen on port 1, so the request would fail if it went through the
    // proxy. The variable holds for the whole process and is removed afterwards for the sake of
    // later tests.
    setenv("http_proxy", "http://127.0.0.1:1", true);
    const ScopeExit restore([] { unsetenv("http_proxy"); });
    EXPECT_EQ(Fetch({.url = m_base + "/echo"}).status, 200);
}

TEST(UrlText, EncodesEverythingThatCouldChangeAnAddress) {
    EXPECT_EQ(Url::Encode("a-._~ /?#&+%答\0"s), "a-._~%20%2F%3F%23%26%2B%25%E7%AD%94%00");
    // A plus sign stays a plus sign and is not read as a space.
    EXPECT_EQ(Url::Decode("%E7%AD%94%00+"), "答\0+"s);
    // The length of the view counts, not the characters that follow in memory.
    EXPECT_EQ(Url::Encode(std::string_view("not empty", 0)), "");
    EXPECT_EQ(Url::Encode("AZaz09-._~"), "AZaz09-._~");
    // These are the neighbours of the ranges A to Z, a to z and 0 to 9, where a comparison that is
    // off by one would show, and an exclamation mark.
    EXPECT_EQ(Url::Encode("@[`{/:!"), "%40%5B%60%7B%2F%3A%21");
}

using Connectivity = RunFixture;

TEST_F(Connectivity, OnlyAChangeIsAnnounced) {
    using enum NetworkReachability;
    std::vector<NetworkReachability> heard;
    Reachability::Changed() += [&](NetworkReachability state) { heard.push_back(state); };
    // The first state is the one already in force and the second NotReachable repeats the one
    // before, so only two of the four calls are heard.
    for (const auto state : {ViaLocalAreaNetwork, NotReachable, NotReachable, ViaCarrierDataNetwork})
        Reachability::Set(state);
    EXPECT_THAT(heard, ElementsAre(NotReachable, ViaCarrierDataNetwork));
}

} // namespace
} // namespace sorrelwick::test
