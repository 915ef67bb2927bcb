/*
 * Turns a request into a JSON envelope by checking its signature, picking a route, and wrapping
 * what the handler returns as "data". Handlers change the world in place and throw to stop, so a
 * copy taken beforehand is put back after a throw, unless a Refusal asks to keep its changes.
 * Saving comes last, and only when the world differs from that copy.
 */
#include "server/Crypto.h"
#include "server/api/Call.h"

#include <charconv>
#include <cstdio>

namespace sorrelwick::server {
namespace {

constexpr auto MalformedDesc = "请求格式有误";

/// The route with the longest path that fits, so that a fixed route comes before one that takes a task key.
const Route* FindRoute(std::string_view method, std::string_view path) {
    const Route* best = nullptr;
    for (const auto routes : {AccountRoutes(), BindingRoutes(), InvitationRoutes(), LotteryRoutes(),
                              PacketRoutes(), TaskRoutes(), WithdrawalRoutes()})
        for (const Route& route : routes) {
            const bool fits = route.path.ends_with('/') ? path.starts_with(route.path) : path == route.path;
            // "auth/task/daily_pick" fits both the 10-character "auth/task/" and its own
            // 20-character path; the longer one wins whatever the order of the tables.
            if (fits && route.method == method && (!best || route.path.size() > best->path.size()))
                best = &route;
        }
    return best;
}

Json Dispatch(Backend& backend, const Request& request) {
    // Comes before the route lookup, so a badly signed request gets Forged even when its path does
    // not exist.
    Require(request.Field("app_key") == backend.keys.appKey &&
                request.Field("app_sign") == Signature(request.fields, backend.keys.appSecret),
            "签名校验失败", status::Forged);
    // The path must already start with ApiRoot: its length is cut off without comparing the text.
    const std::string path = request.path.substr(ApiRoot.size());
    const Route* route = FindRoute(request.method, path);
    Require(route, "没有这个接口", status::Malformed);
    // On an exact route nothing is left over and the key is empty; "auth/task/submit/abc" leaves
    // "abc".
    const Call call{backend, backend.config, request, path.substr(route->path.size())};
    // Turns away a missing or logged-off player before a handler under "auth/" runs, and begins
    // their day even if the handler never looks at them.
    if (path.starts_with("auth/"))
        call.Sender();
    return route->handler(call);
}

/// The envelope of a request's outcome, with the world left as that outcome has it.
std::string Settle(Backend& backend, const Request& request, const World& before) {
    try {
        return Json{{"data", Dispatch(backend, request)}, {"status", status::Success}, {"desc", "成功"}}
            .dump();
    } catch (const Refusal& refusal) {
        // Either way the refusal is returned, not thrown on, so AnswerApi still compares and saves
        // what was kept.
        if (!refusal.keepsChanges)
            backend.world = before;
        return RefusalText(refusal.status, refusal.desc);
    }
}

} // namespace

Response AnswerApi(Backend& backend, const Request& request) {
    const World before = backend.world;
    try {
        std::string envelope = Settle(backend, request, before);
        // Reads are compared too, since Sender() may change the player when a day begins. Save()
        // is inside the try, so an exception from it also restores the world.
        if (backend.world != before)
            backend.Save();
        return {.body = std::move(envelope)};
    } catch (const Json::exception&) { // A bad body, or text that is not UTF-8.
        backend.world = before;
        return {.body = RefusalText(status::Malformed, MalformedDesc)};
    } catch (const std::exception& error) {
        backend.world = before;
        std::fprintf(stderr, "sorrelwick-server: %s\n", error.what());
        return {500};
    }
}

std::string RefusalText(int status, const std::string& desc) {
    return Json{{"status", status}, {"desc", desc}}.dump();
}

void Require(bool condition, const std::string& desc, int status) {
    if (!condition)
        throw Refusal{desc, status};
}

Player& Call::Sender() const {
    Player* player = backend.world.Find(&Player::openUid, request.Field("open_uid"));
    Require(player && !player->loggedOff, "登录已失效，请重新登录", status::NotLoggedIn);
    player->BeginDay(backend.Today());
    return *player;
}

std::string Call::Text(const std::string& field) const {
    std::string text = request.Field(field);
    Require(!text.empty(), "信息不可为空", status::Malformed);
    return text;
}

int Call::Number(const std::string& field) const {
    const std::string text = request.Field(field);
    int number = 0;
    // Accepts "-5" but not "+5", " 5" or an empty field. "12x" stops before the end and is
    // refused, as is a number too large for an int.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    Require(error == std::errc() && end == text.data() + text.size(), MalformedDesc, status::Malformed);
    return number;
}

Json Call::Body() const {
    return Json::parse(request.body);
}

void Call::PayOut(const std::string& source, int amount) const {
    Player& player = Sender();
    // One wallet of either kind is enough. The check precedes the booking, so a refusal leaves no
    // payout behind.
    Require(!player.bindings.wechat.empty() || !player.bindings.alipay.empty(), "请先绑定微信");
    player.payouts.push_back({source, amount, backend.Now()});
}

} // namespace sorrelwick::server
