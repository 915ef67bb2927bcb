#pragma once

#include <string>
#include <string_view>

namespace sorrelwick {

struct DataAnalyzeConfig;
class SensorDataTableConfigCategory;

namespace detail {

/// Adapters are made only when there is one.
const DataAnalyzeConfig& AnalyzeConfig();
/// The id that the game server gave the player at the login.
std::string AnalyzeUserId();

/// "ui_ShopWindow_open"
std::string WindowOpenEvent(std::string_view panelName);
std::string WindowCloseEvent(std::string_view panelName);

/// The table of analytics events if it lists that one, and otherwise null.
const SensorDataTableConfigCategory* EventTableListing(std::string_view eventId);

} // namespace detail

} // namespace sorrelwick
