#pragma once

#include "server/Http.h"

namespace sorrelwick::server {

struct Backend;

/// Answers everything beside the game's API: remote configuration, downloads, web pages, pictures and the
/// simulated SMS inbox.
Response AnswerSite(Backend& backend, const Request& request);

} // namespace sorrelwick::server
