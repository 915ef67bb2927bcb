#pragma once

#include "net/HTTPNetMgr.h"
#include "net/INetHost.h"
#include "net/pipeline/Endpoint.h"

// What the endpoint declarations of this folder have in common.

namespace sorrelwick {

/// Runs a step after that much scaled time, unless the client is gone by then.
void Later(HTTPNetMgr& net, float seconds, Action step);

/// As an endpoint's `then`: reads the player's balances again, once the server has had time to book.
template <int Milliseconds>
inline constexpr auto RefreshUserInfoAfter =
    [](HTTPNetMgr& net, const auto&) { net.DelayRefreshUserInfoDataFromNet(Milliseconds / 1000.0f); };

/// Tells the windows that the player's data has changed.
void AnnounceUserData();

/// Lets a failure action hear the failure's text.
RequestPipeline::FailAction WithText(const HTTPNetMgr::TextAction& onFail);

std::uint32_t UnixSeconds();
/// The milliseconds since a stamp of `NetData`; "0" while that is not set.
std::string PlayTimeSince(std::string_view stamp);

} // namespace sorrelwick
