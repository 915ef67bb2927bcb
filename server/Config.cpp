#include "server/Config.h"

#include "server/Files.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace sorrelwick::server {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Keys, appKey, appSecret, vantleSign, touchDesKey, idCardDesKey)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Reward, gold, coupons, cash)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TaskRule, gold, coupons, cash, name, list, adSpace, played,
                                                countsAs, perDay, inAll, progress, step, goal)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Award, gold, cash, weight)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Lottery, drawsPerDay, freeDraws, awards)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SavingBox, welcomeGold, percent)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Product, id, price, times)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Friend, nick, uid, withdrawn)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Invitation, dividendPercent, contributionPercent, dividendPayout,
                                   sampleInviter, sampleFriends)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Update, versionCode, forced, title, text)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PromotedApp, name, text, icon)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Config, tasks, firstPacket, pickExtraPerAd, lottery, savingBox, products,
                                   couponPrices, invitation, update, promotedApps, blockedWords)

namespace {

using Json = nlohmann::json;

void Check(bool condition, const std::string& complaint) {
    if (!condition)
        throw std::runtime_error(complaint);
}

/// The JSON library would quietly cut a fraction or an oversized number down to an int.
void CheckNumbers(const Json& document) {
    const Json values = document.flatten();
    for (const auto& [place, value] : values.items())
        Check(!value.is_number() || place.starts_with("/remote/") ||
                  (value.is_number_unsigned() && value.get<double>() <= std::numeric_limits<int>::max()),
              place + " must be a whole number from 0 to 2147483647");
}

Config Read(const Json& document) {
    CheckNumbers(document);
    auto config = document.get<Config>();
    for (const auto& [item, value] : document.at("remote").items())
        config.remote[item] = value.dump();
    for (auto& [key, task] : config.tasks) {
        task.key = key;
        if (task.countsAs.empty())
            task.countsAs = key;
        Check(config.tasks.contains(task.countsAs), key + " counts as a task that does not exist");
    }
    Check(std::ranges::any_of(config.lottery.awards, [](const Award& award) { return award.weight > 0; }),
          "the lottery needs an award with a weight");
    config.source = document.dump();
    return config;
}

} // namespace

Keys Keys::Load(const std::string& path) try {
    const std::optional<std::string> text = ReadFile(path);
    Check(text.has_value(), "no such file");
    const Json settings = Json::parse(*text);
    auto keys = settings.get<Keys>();
    Check(keys.touchDesKey.size() == 8 && keys.idCardDesKey.size() == 8, "a DES key has eight characters");
    const std::string address = settings.at("gameServer");
    keys.port = std::atoi(address.c_str() + address.rfind(':') + 1);
    return keys;
} catch (const std::exception& error) {
    throw std::runtime_error(path + ": " + error.what());
}

Config Config::With(const std::string& overlay, const std::string& origin) const try {
    Json document = Json::parse(source);
    document.merge_patch(Json::parse(overlay));
    return Read(document);
} catch (const std::exception& error) {
    throw std::runtime_error(origin + ": " + error.what());
}

} // namespace sorrelwick::server
