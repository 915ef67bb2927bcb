/*
 * Chooses an answer by the shape of the path: remote configuration and downloads by prefix, the
 * SMS inbox by exact match, pictures and pages by ending. Downloads, pictures and page templates
 * are read through FileBelow, which turns an unreadable file into a 404. Pages are filled from the
 * world's players on each request, while reading the inbox empties it.
 */
#include "server/Site.h"

#include "server/Backend.h"
#include "server/Crypto.h"
#include "server/Files.h"
#include "server/api/GameApi.h"

#include <fmt/format.h>

#include <utility>

namespace sorrelwick::server {
namespace {

constexpr std::string_view RemoteRoot = "/vantle/";
constexpr std::string_view DownloadRoot = "/download/Linux/";
constexpr std::string_view SmsInbox = "/sms/inbox";
constexpr std::size_t RanksShown = 20;

Response RemoteItem(const Backend& backend, const Request& request) {
    if (request.path != fmt::format("/vantle/api/app/config/v2/{}/base/prod/", backend.keys.appKey) ||
        request.Field("sign") != Md5(backend.keys.vantleSign))
        return {.body = RefusalText(status::Forged, "签名校验失败")};
    const auto item = backend.config.remote.find(request.Field("item_key"));
    if (item == backend.config.remote.end())
        return {.body = RefusalText(status::Refused, "没有这个配置项")};
    // The value goes in without quotes, so the configured text has to be JSON by itself.
    return {.body = fmt::format(R"({{"status":{},"data":{{"{}":{}}}}})", status::Success, item->first,
                                item->second)};
}

/// Hands over the waiting messages, each of them once. Their texts are ours and need no escaping.
Response TakeSms(Backend& backend) {
    // The exchange leaves an empty inbox behind before the loop starts, so a second read gets
    // `[]`.
    std::vector<std::string> messages;
    for (const SmsMessage& message : std::exchange(backend.smsInbox, {}))
        messages.push_back(fmt::format(R"({{"phone":"{}","code":"{}","text":"{}"}})", message.phone,
                                       message.code, message.text));
    return {.body = fmt::format("[{}]", fmt::join(messages, ","))};
}

Response FileBelow(const std::string& folder, const std::string& path, std::string contentType) {
    // Refuses `..` anywhere in the path, even within a file name, and a NUL byte. Such a path ends
    // in the same 404 as a file that cannot be read.
    const bool escapes = path.find("..") != std::string::npos || path.find('\0') != std::string::npos;
    std::optional<std::string> content = escapes ? std::nullopt : ReadFile(folder + path);
    return content ? Response{200, std::move(*content), std::move(contentType)} : Response{404};
}

std::string Row(std::string_view first, std::string_view second, std::string_view last, bool own = false) {
    return fmt::format(R"(<tr class="{}"><td>{}</td><td>{}</td><td class="last">{}</td></tr>)",
                       own ? "own" : "", first, second, last);
}

std::string RankRows(const World& world, const Player* reader, const std::string& rankType, int unit) {
    std::vector<const Player*> players;
    for (const Player& player : world.players)
        if (!player.loggedOff)
            players.push_back(&player);
    // Stable, so players with equal scores stay in the world's order, oldest account first.
    std::ranges::stable_sort(players, std::greater(),
                             [&](const Player* each) { return each->Total(rankType); });
    players.resize(std::min(players.size(), RanksShown));

    std::string rows;
    for (const Player* player : players) {
        const int score = player->Total(rankType);
        // The place comes from RankOf and not from the row number, so equal scores show the same
        // place. The unit only affects the display: 150 seconds with a unit of 60 show as 2, while
        // the sorting uses the seconds.
        rows += Row(std::to_string(world.RankOf(rankType, score)), player->nick, std::to_string(score / unit),
                    player == reader);
    }
    return rows;
}

std::string PayoutRows(const Player* reader) {
    std::string rows;
    // Inserting at the front reverses the stored order, so the payout booked last is shown first.
    // Without a reader the result is empty, which Page turns into its "no records" row.
    if (reader)
        for (const Payout& payout : reader->payouts)
            rows.insert(0,
                        Row(LocalTimeText(payout.time, "%m-%d %H:%M"), payout.source, Yuan(payout.amount)));
    return rows;
}

/// A page with its `{{placeholders}}` filled in. The style sheet is one, so that a page is a single request.
Response Page(Backend& backend, const Request& request) {
    const std::string pages = backend.assets + "/pages";
    Response page = FileBelow(pages, request.path, "text/html; charset=utf-8");
    // Replaces the first occurrence only and does nothing when the placeholder is absent. That
    // also lets a 404 from FileBelow pass through unchanged, since its empty body has no
    // placeholders.
    const auto fill = [&](std::string_view placeholder, const std::string& html) {
        if (const std::size_t place = page.body.find(placeholder); place != std::string::npos)
            page.body.replace(place, placeholder.size(),
                              html.empty() ? R"(<tr><td class="none" colspan="3">暂无记录</td></tr>)" : html);
    };
    // Null when no account matches; the page is still served, but no row is marked as the reader's
    // own and no payouts are listed.
    const Player* reader = backend.world.Find(&Player::openUid, request.Field("open_uid"));
    fill("{{style}}", "<style>" + ReadFile(pages + "/style.css").value_or("") + "</style>");
    fill("{{levelRanks}}", RankRows(backend.world, reader, counter::Level, 1));
    fill("{{timeRanks}}", RankRows(backend.world, reader, counter::PlaySeconds, 60));
    fill("{{payouts}}", PayoutRows(reader));
    return page;
}

} // namespace

Response AnswerSite(Backend& backend, const Request& request) {
    const std::string& path = request.path;
    if (request.method == "POST")
        return {405};
    if (path.starts_with(RemoteRoot))
        return RemoteItem(backend, request);
    // The prefix is cut off because the bundles lie directly in their folder:
    // `/download/Linux/a/b` reads `Bundles/a/b`.
    if (path.starts_with(DownloadRoot))
        return FileBelow(backend.assets + "/Bundles/", path.substr(DownloadRoot.size()),
                         "application/octet-stream");
    if (path == SmsInbox)
        return TakeSms(backend);
    if (path.ends_with(".png"))
        return FileBelow(backend.assets + "/pages/", path, "image/png");
    // The leading slash is required because Page joins its folder and the path without adding one.
    return path.starts_with('/') && path.ends_with(".html") ? Page(backend, request) : Response{404};
}

} // namespace sorrelwick::server
