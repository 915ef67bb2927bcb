/*
 * Creates the native proxies and carries their calls over to the main thread. Each method defined
 * on a proxy holds a share of the factory's Relay, which queues the listener's action on
 * UniUpdater. The factory's destructor shuts the relay, and later calls find no updater and
 * return.
 */
#include "ads/bridge/AdProxyFactory.h"

#include "kernel/singleton/UniUpdater.h"
#include "platform/core/Console.h"
#include "platform/native/NativeObject.h"

#include <mutex>

namespace sorrelwick {

namespace {

constexpr std::string_view InterfacePrefix = "cn.marn.hubralib.ad.callback.I";

AdImpression ReadImpression(const NativeArgs& args) {
    // Checked before any element is read. The throw happens on the thread of the SDK's call, not
    // on the main thread.
    if (args.size() != 3 && args.size() != 5)
        throw NativeError("The show of an ad takes three or five arguments.");
    AdImpression impression{args[0].As<std::string>(), args[1].As<std::string>(), args[2].As<std::string>()};
    if (args.size() == 5) {
        impression.requestBiddingType = args[3].As<int>();
        impression.requestId = args[4].As<std::string>();
    }
    return impression;
}

} // namespace

/// The proxies' only way into the run. It is shut before the run's objects go.
class AdProxyFactory::Relay {
public:
    /// `logLine` is written on the caller's thread.
    void Post(Action action, std::string_view logLine = {}) {
        // Held until the action is queued, so Shut waits for a post under way, and no call touches
        // the updater once Shut has returned.
        const std::lock_guard lock(m_mutex);
        if (!m_updater)
            return;
        if (!logLine.empty())
            Console::Log(logLine);
        m_updater->ExecuteUpdateAction(std::move(action));
    }

    void Shut() {
        const std::lock_guard lock(m_mutex);
        m_updater = nullptr;
    }

private:
    std::mutex m_mutex;
    UniUpdater* m_updater = &UniUpdater::Instance();
};

AdProxyFactory::AdProxyFactory() : m_relay(std::make_shared<Relay>()) {}

AdProxyFactory::~AdProxyFactory() {
    m_relay->Shut();
}

NativeHandle AdProxyFactory::CreateProxy(std::string_view listenerName) {
    return NativeObject::Create(std::string(InterfacePrefix).append(listenerName));
}

void AdProxyFactory::Forward(NativeObject& proxy, std::string_view method, const Action& action) const {
    // The handler owns a share of the relay and a copy of the action, and never refers to the
    // factory, which may be gone by then.
    proxy.Define(std::string(method), [relay = m_relay, action](const NativeArgs&) { relay->Post(action); });
}

void AdProxyFactory::Forward(NativeObject& proxy, std::string_view method, const AdShown& onShown) const {
    // The view can be captured because both choices are string literals, which live as long as the
    // program.
    const std::string_view logLine =
        method == "onFullVideoAdShow" ? "ABUFullscreenAd onFullVideoAdShow " : "";
    proxy.Define(std::string(method), [relay = m_relay, onShown, logLine](const NativeArgs& args) {
        // The arguments are read here, during the native call. Only the finished impression
        // travels to the main thread.
        relay->Post([onShown, impression = ReadImpression(args)] { onShown(impression); }, logLine);
    });
}

} // namespace sorrelwick
