#pragma once

#include "server/Http.h"

#include <string_view>

namespace sorrelwick::server {

struct Backend;

inline constexpr std::string_view ApiRoot = "/marrowby/api/";

/// The "status" of an envelope.
namespace status {
inline constexpr int Success = 1000;
inline constexpr int Refused = 2000;
inline constexpr int Malformed = 2001;
inline constexpr int Forged = 2002;
inline constexpr int NotLoggedIn = 2003;
inline constexpr int Blocked = 2100;
} // namespace status

/// Answers a request below `ApiRoot`. What it books is on disk before the answer leaves; what it refuses,
/// or cannot save, is undone.
Response AnswerApi(Backend& backend, const Request& request);

/// An envelope without data.
std::string RefusalText(int status, const std::string& desc);

} // namespace sorrelwick::server
