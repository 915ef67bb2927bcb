#pragma once

#include "server/LocalServer.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace sorrelwick::test {

using Json = nlohmann::json;
using Fields = std::map<std::string, std::string>;
using server::Player;

/// A local server with the shipped content in a folder of its own, and a bare client logged in to it.
class ServerTest : public testing::Test {
protected:
    static constexpr std::int64_t Noon = 1'781'524'800; // 15 June 2026, UTC.
    static constexpr std::int64_t Day = 24 * 60 * 60;

    ServerTest();
    ~ServerTest() override;

    server::ServerOptions Options() const;
    void Restart();
    void WriteFile(const std::string& path, const std::string& content) const;

    /// Sends exactly this. The status is 0 when no answer came.
    server::Response Fetch(const std::string& target, const Fields& headers = {},
                           const std::string& method = "GET", const std::string& body = {}) const;
    /// Sends a signed request to a route such as "GET auth/user/info" and returns the envelope.
    Json Send(const std::string& route, Fields fields = {}, const std::string& body = {}) const;
    /// Expects success and returns the data.
    Json Ask(const std::string& route, const Fields& fields = {}, const std::string& body = {}) const;
    /// Expects a refusal that changes nothing and returns its text.
    std::string Refused(const std::string& route, const Fields& fields = {},
                        const std::string& body = {}) const;

    Json LogIn(const std::string& device);
    Json StartPlay(const std::string& key) const;
    Json WatchAd(const std::string& space, const Json& task) const;
    void Upload(const std::string& rankType, int score) const;
    void BindWechat(const std::string& account = "wechat-1") const;
    Player Booked() const { return server->ReadPlayer(m_device); }

    static std::string EndBody(const std::string& key, const std::string& id = {});
    static Fields AdFields(const std::string& space, const Json& task);
    static Fields IdOf(const Json& task) { return {{"task_id", task.at("task_id")}}; }
    static std::string SubmitRoute(const Json& task);

    std::string folder;
    std::optional<server::LocalServer> server;

private:
    std::string m_device;
    std::string m_openUid;
};

/// Expects every member of `expected`, at any depth, in `actual`.
void ExpectHas(const Json& actual, const Json& expected);

} // namespace sorrelwick::test
