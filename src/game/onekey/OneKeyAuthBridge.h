#pragma once

#include "game/onekey/IOneKeyAuthMgr.h"
#include "kernel/singleton/MonoSingleton.h"
#include "platform/core/Delegate.h"

namespace sorrelwick {
class NativeObject;
}

namespace sorrelwick::onekey {

/// The bridge to the carrier's native SDK. That answers on threads of its own; the bridge replays the answers
/// in its update, and keeps the last token. The game uses the facade of the same name.
class OneKeyAuthMgr final : public TMonoSingleton<OneKeyAuthMgr>, public IOneKeyAuthMgr {
public:
    static constexpr std::string_view SingletonPath = "OneKeyAuthMgr";
    /// The bridge's own failure: it has no app id, or has not been initialised.
    static constexpr int NotReady = -1;

    OneKeyAuthMgr();

    void Init(OneKeyListener listener) override;
    void PreGetPhoneInfo(OneKeyListener listener) override;
    void OneKeyAuth(OneKeyListener pageCall, OneKeyListener authCall,
                    OneKeyListener useOtherPhoneCall) override;
    std::optional<std::string> GetAuthToken() const override { return m_authToken; }

    /// Runs the task in the bridge's next update. Any thread may call this.
    void PostTask(Action task);

private:
    class TaskList;

    void Update() override;

    std::shared_ptr<NativeObject> ProxyFor(OneKeyListener listener);
    void ReportSuccess(const OneKeyListener& listener, int code, const std::string& msg);
    void ReportNotReady(OneKeyListener listener, std::string reason);

    /// Shared with the proxies, which the SDK may keep for longer than the bridge lives.
    std::shared_ptr<TaskList> m_tasks;
    /// Null until `Init`.
    std::shared_ptr<NativeObject> m_holder;
    std::optional<std::string> m_authToken;
};

} // namespace sorrelwick::onekey
