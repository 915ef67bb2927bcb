#pragma once

#include "server/Backend.h"
#include "server/api/GameApi.h"

#include <nlohmann/json.hpp>

#include <span>

namespace sorrelwick::server {

using Json = nlohmann::json;

/// Thrown by a handler to turn a request down; the game may show `desc` to the player.
struct Refusal {
    std::string desc;
    int status = status::Refused;
    bool keepsChanges = false;
};

/// Refuses the request unless the condition holds.
void Require(bool condition, const std::string& desc, int status = status::Refused);

/// One request with a good signature, as its handler sees it.
struct Call {
    Backend& backend;
    const Config& config;
    const Request& request;
    std::string taskKey; ///< The rest of the path, on the routes that end in a slash.

    /// The player who sent it, brought up to today. Refuses when there is none.
    Player& Sender() const;
    /// A query field that must not be empty.
    std::string Text(const std::string& field) const;
    /// A query field that must be a whole number.
    int Number(const std::string& field) const;
    /// Throws, which refuses the request as malformed, when the body or a member read from it is wrong.
    Json Body() const;

    /// Writes down a simulated payment to the sender's wallet, which must be bound.
    void PayOut(const std::string& source, int amount) const;
};

struct Route {
    std::string_view method;
    std::string_view path;        ///< Below the API root. One that ends in a slash is followed by a task key.
    Json (*handler)(const Call&); ///< Returns the envelope's "data".
};

std::span<const Route> AccountRoutes();
std::span<const Route> BindingRoutes();
std::span<const Route> InvitationRoutes();
std::span<const Route> LotteryRoutes();
std::span<const Route> PacketRoutes();
std::span<const Route> TaskRoutes();
std::span<const Route> WithdrawalRoutes();

/// The ad that is verified without a task: it earns a draw of the wheel.
inline constexpr auto LotteryAdSpace = "lottery_draw_inspire_ad";
Json GrantDraw(const Call& call);

} // namespace sorrelwick::server
