/*
 * Passes each call of the game's singleton on to the bridge, which does the work and holds the
 * token. The singleton keeps no state of its own.
 */
#include "game/onekey/OneKeyAuthMgr.h"

#include "game/onekey/OneKeyAuthBridge.h"

namespace sorrelwick {
namespace {

IOneKeyAuthMgr& Bridge() {
    return *onekey::OneKeyAuthMgr::Instance();
}

} // namespace

void OneKeyAuthMgr::OnSingletonInit() {
    // Called for its side effect: the bridge is created along with the facade and not at the first
    // login step.
    onekey::OneKeyAuthMgr::Instance();
}

void OneKeyAuthMgr::Init(OneKeyListener listener) {
    Bridge().Init(std::move(listener));
}

void OneKeyAuthMgr::PreGetPhoneInfo(OneKeyListener listener) {
    Bridge().PreGetPhoneInfo(std::move(listener));
}

void OneKeyAuthMgr::OneKeyAuth(OneKeyListener pageCall, OneKeyListener authCall,
                               OneKeyListener useOtherPhoneCall) {
    Bridge().OneKeyAuth(std::move(pageCall), std::move(authCall), std::move(useOtherPhoneCall));
}

std::optional<std::string> OneKeyAuthMgr::GetAuthToken() const {
    return Bridge().GetAuthToken();
}

} // namespace sorrelwick
