#pragma once

#include <memory>
#include <optional>
#include <string>

namespace sorrelwick {

/// Hears, on the main thread, how a step of the one-key login ended.
class IOneKeyAuthCallback {
public:
    virtual ~IOneKeyAuthCallback() = default;

    /// After an authorisation the message is the token, if there was one. That is a secret: never log it.
    virtual void onOneKeyLoginSuccess(int code, const std::optional<std::string>& msg) = 0;
    virtual void onOneKeyLoginFail(int errorCode, const std::string& errorMsg) = 0;
};

/// Shared with the carrier's SDK for as long as that may answer. It may be null.
using OneKeyListener = std::shared_ptr<IOneKeyAuthCallback>;

} // namespace sorrelwick
