#pragma once

#include "platform/http/HttpRequest.h"

namespace sorrelwick {

/// Who is told of a failure, besides the sender's failure action.
enum class FailureReport { Event, FloatingMessage, EventAndFloatingMessage, Silent };

/// How a failure is put to the player. An empty text is not shown.
struct FailureTexts {
    std::string_view transfer = "网络消息失败";
    std::string_view timeOut = "网络超时";
    /// Rewords the server's message for a refusal.
    std::string (*refusal)(std::string desc) = nullptr;
};

/// Shows the server's refusals, and nothing for trouble on the way.
inline constexpr FailureTexts RefusalsOnly{.transfer = "", .timeOut = ""};

/// Where an endpoint is and how it reports failures.
struct Route {
    HttpMethod method;
    /// Under the API root. A request's task key is appended to it.
    std::string_view path;
    FailureReport report = FailureReport::Event;
    FailureTexts texts = {};
    /// For a task whose old id must not be used once the new one could not be had.
    bool failureClearsSlot = false;
};

} // namespace sorrelwick
