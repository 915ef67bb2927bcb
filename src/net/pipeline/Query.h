#pragma once

#include <map>
#include <string>
#include <string_view>

namespace sorrelwick {

/// The order in which the server signs: letters without regard to case, so "task_id" precedes "taskKey".
struct QueryKeyOrder {
    bool operator()(std::string_view left, std::string_view right) const;
};

/// The fields of one request. Their names are literals, which the map only borrows.
using QueryMap = std::map<std::string_view, std::string, QueryKeyOrder>;

/// The MD5 of all names and raw values, followed by the secret.
std::string GetSign(const QueryMap& map, std::string_view secret);
/// The query string, without its "?".
std::string GetParams(const QueryMap& map);

} // namespace sorrelwick
