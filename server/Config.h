#pragma once

#include <map>
#include <string>
#include <vector>

namespace sorrelwick::server {

/// What the server shares with the game, from the packaged settings.json.
struct Keys {
    std::string appKey;
    std::string appSecret;
    std::string vantleSign;
    std::string touchDesKey;
    std::string idCardDesKey;
    int port = 0;

    static Keys Load(const std::string& path);
};

/// Amounts in raw units.
struct Reward {
    int gold = 0;
    int coupons = 0;
    int cash = 0; ///< Goes straight to the wallet.
};

/// One way to earn a reward.
struct TaskRule : Reward {
    std::string key;
    std::string name;
    std::string list;     ///< The list that shows it. A listed task is claimed by a submit.
    std::string adSpace;  ///< The ad whose verification completes it.
    bool played = false;  ///< Opened by a play start.
    std::string countsAs; ///< The task whose completions and limits it shares; by default its own key.
    int perDay = 1;
    int inAll = 0; ///< With a limit in all, completions and progress outlast the day.

    std::string progress; ///< The counter that unlocks it when, at `step` a count, it reaches `goal`.
    int step = 1;
    int goal = 0;
};

struct Award {
    int gold = 0;
    int cash = 0;
    int weight = 0;
};

struct Lottery {
    int drawsPerDay = 0;
    int freeDraws = 0;
    std::vector<Award> awards; ///< In the order of the wheel's sectors; an award's id is its place, from 1.
};

struct SavingBox {
    int welcomeGold = 0;
    int percent = 0; ///< Of every task's gold, saved on top of it.
};

struct Product {
    int id = 0;
    int price = 0;
    int times = 0;
};

struct Friend {
    std::string nick;
    int uid = 0;
    int withdrawn = 0;
};

struct Invitation {
    int dividendPercent = 0; ///< Of the friends' withdrawals, as is the contribution.
    int contributionPercent = 0;
    int dividendPayout = 0;
    Friend sampleInviter; ///< So that the only player of a machine has a code to bind.
    std::vector<Friend> sampleFriends;
};

/// Offered to every game whose version code is lower.
struct Update {
    int versionCode = 0;
    bool forced = false;
    std::string title;
    std::string text;
};

struct PromotedApp {
    std::string name;
    std::string text;
    std::string icon;
};

/// The switches and amounts of server.json.
struct Config {
    std::map<std::string, std::string> remote; ///< The remote configuration items, as JSON texts.
    std::map<std::string, TaskRule> tasks;
    Reward firstPacket;
    int pickExtraPerAd = 0;
    Lottery lottery;
    SavingBox savingBox;
    std::vector<Product> products;
    std::vector<int> couponPrices;
    Invitation invitation;
    Update update;
    std::vector<PromotedApp> promotedApps;
    std::vector<std::string> blockedWords;

    std::string source = "{}"; ///< The JSON that all of the above was read from.

    /// This configuration with JSON laid over it member by member. Throws when the result is unusable.
    Config With(const std::string& overlay, const std::string& origin = "configuration") const;
};

} // namespace sorrelwick::server
