/*
 * Turns the whole state into one JSON file and back, and answers questions that span all accounts.
 * Load and Save rely on the same field lists, so what one writes the other can read. The list of
 * players is kept oldest first, which is what Newest depends on.
 */
#include "server/World.h"

#include "server/Files.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace sorrelwick::server {

// The field names are the JSON keys, and reading throws when a listed key is missing. Listing a
// new field or renaming one therefore makes existing state files count as damaged.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Payout, source, amount, time)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Bindings, wechat, wechatNick, alipay, phone, idCard, realName, birthDate)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SmsTicket, phoneHash, code, expiry)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(CashPrize, awardId, amount)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Player, deviceId, uid, openUid, nick, created, inviter, loggedOff,
                                   blacklisted, riskStatus, adRiskLevel, gold, coupons, savedToday,
                                   receivable, cashPrize, payouts, day, daysInARow, today, total,
                                   lastFinished, bindings, ticket)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(World, players, lastUid, adRequestDay, adRequests)

World World::Load(const std::string& path) try {
    const std::optional<std::string> text = ReadFile(path);
    return text ? nlohmann::json::parse(*text).get<World>() : World();
} catch (const nlohmann::json::exception&) {
    // The parser's own message would quote the file, personal data and all.
    throw std::runtime_error(path + " is damaged: mend it, or remove it to start afresh");
}

void World::Save(const std::string& path) const {
    // The text is complete before the file is touched, so an error while serializing leaves the
    // old file in place.
    ReplaceFile(path, nlohmann::json(*this).dump(1));
}

Player& World::Newest() {
    if (players.empty())
        throw std::runtime_error("nobody has logged in");
    return players.back();
}

// Counts the players who are strictly better, so ties share a place: among 9, 7, 7 and 5, both
// sevens are 2nd and the five is 4th.
int World::RankOf(const std::string& rankType, int score) const {
    return 1 + static_cast<int>(std::ranges::count_if(
                   players, [&](const Player& player) { return player.Total(rankType) > score; }));
}

} // namespace sorrelwick::server
