/*
 * Carries the one-key calls to the native holder and brings its answers back to the game's update.
 * Each listener is wrapped in a proxy whose methods do no more than post a report to the shared
 * task list, whatever thread they are called on. Update takes the list and runs it in order.
 * Failures of the bridge itself go through the same list, so a listener is not called from inside
 * the method it was passed to.
 */
#include "game/onekey/OneKeyAuthBridge.h"

#include "game/onekey/OneKeyAuthConfig.h"
#include "kernel/json/JsonHelper.h"
#include "kernel/log/Log.h"
#include "platform/native/Native.h"

#include <mutex>

namespace sorrelwick::onekey {
namespace {

constexpr std::string_view HolderClass = "cn.marn.hubralib.onekeylogin.OneKeyLoginHolder";
constexpr const char* CallbackInterface = "cn.marn.hubralib.onekeylogin.IOneKeyLoginCallback";
constexpr const char* NotInitialised = "The one-key login has not been initialised.";

struct TokenMsg {
    std::optional<std::string> token;
};
BOOST_DESCRIBE_STRUCT(TokenMsg, (), (token))

} // namespace

class OneKeyAuthMgr::TaskList {
public:
    void Post(Action task) {
        const std::scoped_lock lock(m_mutex);
        m_posted.push_back(std::move(task));
    }

    // Swaps the list for an empty one, so that the tasks run with the lock released. A task may
    // therefore post another without a deadlock, and that one waits for the next update.
    std::vector<Action> TakeAll() {
        const std::scoped_lock lock(m_mutex);
        return std::exchange(m_posted, {});
    }

private:
    std::mutex m_mutex;
    std::vector<Action> m_posted;
};

OneKeyAuthMgr::OneKeyAuthMgr() : m_tasks(std::make_shared<TaskList>()) {}

void OneKeyAuthMgr::Init(OneKeyListener listener) {
    // Drops the token of an earlier run before anything here can fail.
    m_authToken = "";
    const OneKeyAuthConfig* config = OneKeyAuthConfig::Instance();
    if (!config)
        return ReportNotReady(std::move(listener), "The one-key login has no app id.");
    m_holder = Native::Class(HolderClass);
    m_holder->Call("InitChuangLan", config->GetAppId_Android(), ProxyFor(std::move(listener)));
}

void OneKeyAuthMgr::PreGetPhoneInfo(OneKeyListener listener) {
    if (!m_holder)
        return ReportNotReady(std::move(listener), NotInitialised);
    m_holder->Call("PreGetPhoneInfo", ProxyFor(std::move(listener)));
}

void OneKeyAuthMgr::OneKeyAuth(OneKeyListener pageCall, OneKeyListener authCall,
                               OneKeyListener useOtherPhoneCall) {
    if (!m_holder)
        return ReportNotReady(std::move(pageCall), NotInitialised);
    m_holder->Call("OpenAuthPage", ProxyFor(std::move(pageCall)), ProxyFor(std::move(authCall)),
                   ProxyFor(std::move(useOtherPhoneCall)));
}

void OneKeyAuthMgr::PostTask(Action task) {
    m_tasks->Post(std::move(task));
}

void OneKeyAuthMgr::Update() {
    for (const Action& task : m_tasks->TakeAll()) {
        // The batch has already left the list, so an exception that got out of the loop would lose
        // the tasks behind it.
        try {
            task();
        } catch (const std::exception& failure) {
            Log::Error("{0}", failure.what());
        }
    }
}

NativeHandle OneKeyAuthMgr::ProxyFor(OneKeyListener listener) {
    // Success also stores the token in the bridge, so it needs the bridge as its target. Failure
    // needs the listener alone.
    const ActionOf<int, const std::string&> succeed{
        this, [this, listener](int code, const std::string& msg) { ReportSuccess(listener, code, msg); }};
    const ActionOf<int, const std::string&> fail = [listener](int code, const std::string& msg) {
        if (listener)
            listener->onOneKeyLoginFail(code, msg);
    };
    // Posting holds the shared list and not the bridge. The code and the message are copied into
    // the task, because it runs after the SDK's call has returned.
    const auto posting = [tasks = m_tasks](const auto& report) {
        return [tasks, report](int code, std::string msg) { tasks->Post([=] { report(code, msg); }); };
    };

    NativeHandle proxy = NativeObject::Create(CallbackInterface);
    proxy->Define("onOneKeyLoginSuccess", posting(succeed)).Define("onOneKeyLoginFail", posting(fail));
    return proxy;
}

void OneKeyAuthMgr::ReportSuccess(const OneKeyListener& listener, int code, const std::string& msg) {
    // Answers from every step come through here, and only one that contains the word token is
    // parsed. From {"token":"abc"} the listener gets abc, while a plain ok reaches it unchanged
    // and leaves the stored token alone. The token is stored first, so the listener can already
    // read it through GetAuthToken.
    const bool hasToken = msg.find("token") != std::string::npos;
    if (hasToken)
        m_authToken = JsonHelper::FromJson<TokenMsg>(msg).value().token;
    if (listener)
        listener->onOneKeyLoginSuccess(code, hasToken ? m_authToken : std::optional(msg));
}

void OneKeyAuthMgr::ReportNotReady(OneKeyListener listener, std::string reason) {
    Log::Error("{0}", reason);
    if (listener)
        PostTask([listener = std::move(listener), reason = std::move(reason)] {
            listener->onOneKeyLoginFail(NotReady, reason);
        });
}

} // namespace sorrelwick::onekey
