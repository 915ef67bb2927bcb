/*
 * Assembles the game-server client: one object owns the shared request parameters, the pipeline
 * and the login chain, and hands login and connectivity calls to the chain. The parameters are
 * filled in when the singleton is initialised, while the login waits for `Init`. The other
 * functions read settings, the clock or those parameters.
 */
#include "net/HTTPNetMgr.h"

#include "kernel/timer/ITimerManager.h"
#include "net/LoginChain.h"
#include "net/pipeline/CommonParams.h"
#include "net/pipeline/RequestPipeline.h"
#include "platform/loop/Clock.h"
#include "platform/storage/Settings.h"

// The senders are in endpoints/, by feature.

namespace sorrelwick {

INetHost& INetHost::Current() {
    return RunState::Get<INetHost>();
}

// The pipeline and the chain both take `*m_common`, so `m_common` must stay declared before them:
// members are built in declaration order.
HTTPNetMgr::HTTPNetMgr()
    : m_common(std::make_unique<CommonParams>()),
      m_pipeline(std::make_unique<RequestPipeline>(*this, *m_common)),
      m_login(std::make_unique<LoginChain>(*this, *m_common)) {}

// Defaulted here because deleting through the `unique_ptr` members needs the full types, which the
// header only forward-declares.
HTTPNetMgr::~HTTPNetMgr() = default;

void HTTPNetMgr::OnSingletonInit() {
    FrameworkBoot::Timer().Post2Scale({this, &HTTPNetMgr::RefreshInfoPer30senconds}, 120);
    CommonParams::RefreshUserAgentInfo();
    m_common->InitCommonParams();
}

void HTTPNetMgr::RefreshInfoPer30senconds() {
    CommonParams::RefreshUserAgentInfo();
    m_common->RefreshCommonParams();
}

void HTTPNetMgr::Init() {
    m_login->Start();
}

void HTTPNetMgr::ExecuteLoginTodoAction(Action action) {
    m_login->ExecuteLoginTodoAction(std::move(action));
}

void HTTPNetMgr::CheckNetworkState() {
    m_login->CheckNetworkState();
}

void HTTPNetMgr::GoToUpdateApp(const UpdateOffer& offer, const Action& appShutdown) {
    INetHost::Current().ShowUpdateWindow(offer, appShutdown);
}

std::string HTTPNetMgr::AppKey() {
    return Settings::GetString("appKey");
}

// Whole-number division drops the fraction: 1,999 ms gives 1.
std::int64_t HTTPNetMgr::GetCurrentTime() {
    return RunState::Get<IClock>().LocalMilliseconds() / 1000;
}

std::string HTTPNetMgr::GetCurrentTimeStamp() {
    return std::to_string(GetCurrentTime());
}

const std::string& HTTPNetMgr::GetOpenUid() const {
    return m_common->OpenUid();
}

} // namespace sorrelwick
