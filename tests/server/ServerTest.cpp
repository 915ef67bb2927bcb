#include "server/ServerTest.h"

#include "server/Crypto.h"

#include <httplib.h>

#include <filesystem>
#include <fstream>

namespace sorrelwick::test {
namespace {

constexpr auto Settings = R"({"gameServer": "http://127.0.0.1:0", "appKey": "12345678", "appSecret": "secret",
    "vantleSign": "remote-sign", "touchDesKey": "touchkey", "idCardDesKey": "id-cards"})";

/// "542.5;1236;1", enciphered by the openssl program.
constexpr auto TouchSums = "NjU1REVGMTM5MzU0NzFBMEFDRjYzNTUyMTFBMkE2QTc=";

std::string Escaped(const std::string& text) {
    constexpr auto Digits = "0123456789ABCDEF";
    std::string escaped;
    for (const unsigned char c : text)
        escaped += std::isalnum(c) ? std::string(1, c) : std::string{'%', Digits[c / 16], Digits[c % 16]};
    return escaped;
}

} // namespace

ServerTest::ServerTest() : folder(std::filesystem::temp_directory_path() / "sorrelwick-server-XXXXXX") {
    if (!mkdtemp(folder.data()))
        throw std::runtime_error("no temporary folder");
    WriteFile("assets/settings.json", Settings);
    for (const std::string name : {"/server.json", "/pages"})
        std::filesystem::copy(CONTENT_FOLDER + name, folder + "/assets" + name,
                              std::filesystem::copy_options::recursive);
    Restart();
    LogIn("device-1");
}

ServerTest::~ServerTest() {
    server.reset();
    std::filesystem::remove_all(folder);
}

server::ServerOptions ServerTest::Options() const {
    return {.assets = folder + "/assets",
            .data = folder + "/data",
            .seed = 7,
            .time = Noon,
            .recordRequests = true};
}

void ServerTest::Restart() {
    server.emplace(Options());
}

void ServerTest::WriteFile(const std::string& path, const std::string& content) const {
    const std::filesystem::path file = folder + "/" + path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << content;
}

server::Response ServerTest::Fetch(const std::string& target, const Fields& headers,
                                   const std::string& method, const std::string& body) const {
    httplib::Client client(server->Address());
    client.set_url_encode(false);
    const httplib::Headers list(headers.begin(), headers.end());
    const httplib::Result result =
        method == "GET" ? client.Get(target, list) : client.Post(target, list, body, "application/json");
    if (!result)
        return {0};
    return {result->status, result->body, result->get_header_value("Content-Type")};
}

Json ServerTest::Send(const std::string& route, Fields fields, const std::string& body) const {
    fields.insert(
        {{"app_key", "12345678"}, {"device_id", m_device}, {"open_uid", m_openUid}, {"ver_code", "5"}});
    fields.emplace("app_sign", server::Signature(fields, "secret"));
    const std::size_t space = route.find(' ');
    std::string target = "/marrowby/api/" + route.substr(space + 1);
    for (char separator = '?'; const auto& [key, value] : fields)
        target += std::exchange(separator, '&') + key + "=" + Escaped(value);
    const server::Response response = Fetch(target, {}, route.substr(0, space), body);
    return response.status == 200 ? Json::parse(response.body) : Json{{"http", response.status}};
}

Json ServerTest::Ask(const std::string& route, const Fields& fields, const std::string& body) const {
    Json envelope = Send(route, fields, body);
    EXPECT_EQ(envelope["status"], 1000) << route << " gave " << envelope;
    return envelope["data"];
}

std::string ServerTest::Refused(const std::string& route, const Fields& fields,
                                const std::string& body) const {
    const Player before = Booked();
    const Json envelope = Send(route, fields, body);
    EXPECT_NE(envelope.at("status"), 1000) << route;
    EXPECT_TRUE(Booked() == before) << route << " changed the account";
    return envelope.at("desc");
}

Json ServerTest::LogIn(const std::string& device) {
    m_device = device;
    Json login = Ask("POST login/visitor");
    m_openUid = login.at("open_uid");
    return login;
}

Json ServerTest::StartPlay(const std::string& key) const {
    return Ask("POST auth/game/play/start", {}, Json{{"task_key", key}}.dump());
}

Json ServerTest::WatchAd(const std::string& space, const Json& task) const {
    return Ask("POST auth/ad/inspire/verify", AdFields(space, task));
}

void ServerTest::Upload(const std::string& rankType, int score) const {
    Ask("POST auth/game/rank/v1", {}, Json{{"rank_type", rankType}, {"score", score}}.dump());
}

void ServerTest::BindWechat(const std::string& account) const {
    EXPECT_EQ(Ask("POST auth/withdraw/account/bind/wx", {{"access_token", "token"}, {"open_id", account}}),
              true);
}

std::string ServerTest::EndBody(const std::string& key, const std::string& id) {
    return Json{
        {"task_key", key}, {"task_id", id}, {"touch_screen", TouchSums}, {"touch_gyroscope", TouchSums}}
        .dump();
}

Fields ServerTest::AdFields(const std::string& space, const Json& task) {
    return {{"ad_space", space},
            {"finish", "1"},
            {"task_key", task.value("key", "")},
            {"task_id", task.value("task_id", "")}};
}

std::string ServerTest::SubmitRoute(const Json& task) {
    return "POST auth/task/submit/" + task.at("key").get<std::string>();
}

void ExpectHas(const Json& actual, const Json& expected) {
    const Json wanted = expected.flatten();
    const Json found = actual.flatten();
    for (const auto& [place, value] : wanted.items())
        EXPECT_EQ(found.value(place, Json()), value) << "at " << place;
}

} // namespace sorrelwick::test
