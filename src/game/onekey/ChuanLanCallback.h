#pragma once

#include "game/onekey/IOneKeyAuthCallback.h"
#include "kernel/util/LenientAction.h"

namespace sorrelwick {

struct OneKeyResult {
    int code = 0;
    std::optional<std::string> message;

    /// The player left the carrier's page, which is no reason to try another way.
    bool IsCancelled() const { return code == 1011; }
};

/// A listener made of two actions. Either may be empty, and either may leave out its argument.
class ChuanLanCallback final : public IOneKeyAuthCallback {
public:
    using ResultAction = LenientAction<const OneKeyResult&>;

    static OneKeyListener Create(ResultAction successAction, ResultAction failAction = {}) {
        return std::make_shared<ChuanLanCallback>(std::move(successAction), std::move(failAction));
    }

    ChuanLanCallback(ResultAction successAction, ResultAction failAction)
        : m_successAction(std::move(successAction)), m_failAction(std::move(failAction)) {}

    void onOneKeyLoginSuccess(int code, const std::optional<std::string>& msg) override {
        m_successAction({code, msg});
    }
    void onOneKeyLoginFail(int errorCode, const std::string& errorMsg) override {
        m_failAction({errorCode, errorMsg});
    }

private:
    ResultAction m_successAction;
    ResultAction m_failAction;
};

} // namespace sorrelwick
