/*
 * Sets up the Bugly crash reporter through its native agent class and gives it the player's id.
 * Init passes the settings on first and starts the agent with the app id after them; Login follows
 * once the id is known.
 */
#include "services/analytics/adapters/BuglyDataAnalyzeAdapter.h"

#include "kernel/config/AppConfig.h"
#include "platform/native/Native.h"
#include "services/analytics/DataAnalyzeConfig.h"
#include "services/analytics/adapters/AdapterSupport.h"
#include "services/device/SDKTools.h"

namespace sorrelwick {
namespace {

constexpr std::string_view AgentClass = "bugly.BuglyAgent";
constexpr int ErrorSeverity = 5;

} // namespace

void BuglyDataAnalyzeAdapter::Init() {
    const BuglyAnalyzeConfig& config = detail::AnalyzeConfig().buglyAnalyzeConfig;
    const NativeHandle agent = Native::Class(AgentClass);
    // The settings calls stand ahead of InitWithAppId, so that the agent has them when it starts.
    // Keep a new setting above that line.
    agent->Call("ConfigDebugMode", config.isDebug);
    agent->Call("ConfigDefault", SDKTools::Instance().GetChannelID(), AppConfig::Instance().AppVersion(),
                nullptr, 0);
    agent->Call("SetReportSeverity", ErrorSeverity);
    agent->Call("SetQuitAfterReport", false);
    agent->Call("RegisterLogCallback", nullptr);
    agent->Call("InitWithAppId", config.androidAppId);
    agent->Call("EnableExceptionHandler");
}

void BuglyDataAnalyzeAdapter::Login() {
    // The id comes from the game server at the login, so it cannot be part of Init.
    Native::Class(AgentClass)->Call("SetUserId", detail::AnalyzeUserId());
}

} // namespace sorrelwick
