#pragma once

#include "server/Player.h"

#include <algorithm>

namespace sorrelwick::server {

/// Everything that outlasts a restart.
struct World {
    std::vector<Player> players; ///< Oldest first.
    int lastUid = 100'000;
    int adRequestDay = 0;
    Tally adRequests; ///< How often each ad request id was reported on that day.

    /// An empty world when the file does not exist; throws, and leaves it alone, when it is damaged.
    static World Load(const std::string& path);
    void Save(const std::string& path) const;

    /// The player whose `member` has this value, if any.
    template <typename T>
    Player* Find(T Player::*member, const T& value) {
        const auto player = std::ranges::find(players, value, member);
        return player == players.end() ? nullptr : &*player;
    }

    /// Throws when nobody has logged in.
    Player& Newest();

    /// The place, from 1, that a score takes in a ranking.
    int RankOf(const std::string& rankType, int score) const;

    bool operator==(const World&) const = default;
};

} // namespace sorrelwick::server
