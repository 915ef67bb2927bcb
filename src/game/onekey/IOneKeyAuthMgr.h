#pragma once

#include "game/onekey/IOneKeyAuthCallback.h"

namespace sorrelwick {

/// The carrier's one-key login: a page on which one tap confirms the SIM card's number. What comes of it is a
/// token, which the game server exchanges for the number. Listeners hear back in a later frame.
class IOneKeyAuthMgr {
public:
    /// Comes first in a run: without it the two other steps fail.
    virtual void Init(OneKeyListener listener) = 0;
    virtual void PreGetPhoneInfo(OneKeyListener listener) = 0;
    /// Opens the page. The listeners hear that it opened, the authorisation, and a wish for another number.
    virtual void OneKeyAuth(OneKeyListener pageCall, OneKeyListener authCall,
                            OneKeyListener useOtherPhoneCall) = 0;
    /// None before the first `Init`, and empty from each `Init` to the next authorisation.
    virtual std::optional<std::string> GetAuthToken() const = 0;

protected:
    ~IOneKeyAuthMgr() = default;
};

} // namespace sorrelwick
