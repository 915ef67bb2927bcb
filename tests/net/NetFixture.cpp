/*
 * Sets up a local server and a recording host for each test, and turns what happens into lists of
 * lines that tests can compare. Requests are read back from the server, while callbacks and events
 * add their lines to `heard`.
 */
#include "net/NetFixture.h"

#include "platform/http/Http.h"
#include "platform/storage/Settings.h"

#include <algorithm>

namespace sorrelwick::test {

// The fixed seed and clock make rewards and ages the same in every run.
NetFixture::NetFixture()
    : m_server({.assets = SORRELWICK_CONTENT_DIR,
                .data = m_serverData / "server",
                .seed = 1,
                .time = 1'772'424'000,
                .recordRequests = true}) {}

void NetFixture::OnRunStarted() {
    KernelFixture::OnRunStarted();
    WritePackaged("Resources/AppConfig.asset", R"({"m_mainVersion": "1.0.0", "m_versionCode": 100})");
    Settings::SetString("gameServer", m_server.Address());
    // The run owns the host and m_host only points to it, so the pointer is set anew whenever a
    // run starts.
    m_host = &RunState::Install<INetHost>(std::make_unique<RecordingHost>());
}

void NetFixture::Answer(std::string path, std::string_view data, std::string_view desc) {
    // Both texts are pasted in unescaped: `data` must be valid JSON, and `desc` must hold no
    // quotes.
    const std::string body =
        R"({"status": 1000, "desc": ")" + std::string(desc) + R"(", "data": )" + std::string(data) + "}";
    m_server.Inject({.path = std::move(path), .times = 1, .body = body});
}

std::vector<server::Request> NetFixture::TakeRequests() {
    constexpr std::string_view Root = "/marrowby/api/";
    // Waits for open requests first, so that none slips into the next call's list.
    EXPECT_TRUE(Http::AwaitReplies(30));
    auto requests = m_server.Requests();
    m_server.ClearRequests();
    for (server::Request& request : requests) {
        EXPECT_TRUE(request.path.starts_with(Root)) << request.path;
        request.path.erase(0, Root.size());
    }
    return requests;
}

Lines NetFixture::TakePaths() {
    Lines paths;
    for (const server::Request& request : TakeRequests())
        paths.push_back(request.path);
    std::ranges::sort(paths);
    return paths;
}

Action NetFixture::Say(std::string line) {
    return {this, [this, line] { heard.push_back(line); }};
}

void NetFixture::HearResponse(const ResponseEvent& event) {
    EXPECT_EQ(event.isSuccess, event.msgStateType == HTTPMsgStateType::NormalSuccess);
    heard.push_back("event " + std::to_string(static_cast<int>(event.msgStateType)));
}

} // namespace sorrelwick::test
