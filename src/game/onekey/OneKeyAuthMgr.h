/*
 * Declares the facade through which the game reaches the one-key login. It and the bridge of the
 * same name in the onekey namespace implement one interface, so a change to that has to be made in
 * both.
 */
#pragma once

#include "game/onekey/IOneKeyAuthMgr.h"
#include "kernel/singleton/Singleton.h"

namespace sorrelwick {

/// The game's way to the one-key login.
///
///     OneKeyAuthMgr::Instance().Init(ChuanLanCallback::Create({this, &Login::Go}, {this, &Login::GiveUp}));
class OneKeyAuthMgr final : public Singleton<OneKeyAuthMgr>, public IOneKeyAuthMgr {
public:
    void Init(OneKeyListener listener) override;
    void PreGetPhoneInfo(OneKeyListener listener) override;
    void OneKeyAuth(OneKeyListener pageCall, OneKeyListener authCall,
                    OneKeyListener useOtherPhoneCall) override;
    std::optional<std::string> GetAuthToken() const override;

private:
    void OnSingletonInit() override;
};

} // namespace sorrelwick
