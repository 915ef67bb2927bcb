#pragma once

#include "server/Config.h"
#include "server/World.h"

#include <optional>
#include <random>

namespace sorrelwick::server {

struct ServerOptions;

/// A text message that a real server would have sent to a phone.
struct SmsMessage {
    std::string phone; ///< Masked.
    std::string code;
    std::string text;
};

/// What the answers to all requests are made from.
struct Backend {
    explicit Backend(const ServerOptions& options);

    /// UTC seconds.
    std::int64_t Now() const;
    /// The day in this machine's time zone, which is the player's, counted from 1970.
    int Today() const;

    /// The device's account, brought up to today. It is opened if there is none, or it was closed.
    Player& AccountOf(const std::string& deviceId);
    void Save() const;

    std::string AvatarOf(int uid) const;

    std::string assets;
    std::string statePath;
    std::string address;
    Keys keys;
    Config config;
    World world;
    std::vector<SmsMessage> smsInbox;
    std::mt19937 random;
    std::optional<std::int64_t> stoppedTime;
};

/// Raw units as yuan with two decimals, rounded down.
std::string Yuan(std::int64_t raw);

/// UTC seconds in this machine's time zone, as `strftime` formats them.
std::string LocalTimeText(std::int64_t time, const char* format);

} // namespace sorrelwick::server
