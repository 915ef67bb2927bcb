#pragma once

#include "net/records/Reply.h"

#include <boost/describe/class.hpp>

#include <cstdint>

namespace sorrelwick {

/// The body of a rank upload. Times are local seconds since 1970.
struct GameRankUploadInfo {
    std::int64_t end_time = 0;
    std::string rank_type;
    int score = 0;
    std::int64_t start_time = 0;
    std::optional<std::string> time_type; ///< The periods that a play-time upload counts for.
};
BOOST_DESCRIBE_STRUCT(GameRankUploadInfo, (), (end_time, rank_type, score, start_time, time_type))

struct GameRankData {
    std::string beat_rate;
    int current_score = 0;
    std::int64_t current_time = 0;
    int last_score = 0;
    bool new_record = false;
    int rank = 0;
};
BOOST_DESCRIBE_STRUCT(GameRankData, (),
                      (beat_rate, current_score, current_time, last_score, new_record, rank))

struct Rank_listItem {
    int rank = 0;
    std::string rank_type;
    int score = 0;
};
BOOST_DESCRIBE_STRUCT(Rank_listItem, (), (rank, rank_type, score))

struct GameRankUserData {
    std::vector<Rank_listItem> rank_list; ///< The type asked for; without one, score and then level.
    std::string user_name;
};
BOOST_DESCRIBE_STRUCT(GameRankUserData, (), (rank_list, user_name))

} // namespace sorrelwick
