#pragma once

#include "ads/bridge/AdListeners.h"
#include "platform/core/TypeName.h"
#include "platform/native/NativeValue.h"

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

namespace sorrelwick {

/// Turns a listener into the proxy that the SDK calls. The SDK may call it on any thread, and the listener
/// hears each call on the main thread, in order. Only the SDK holds a proxy, so it may outlive the run: once
/// the factory is gone, its calls go nowhere.
class AdProxyFactory {
public:
    AdProxyFactory();
    AdProxyFactory(const AdProxyFactory&) = delete;
    AdProxyFactory& operator=(const AdProxyFactory&) = delete;
    ~AdProxyFactory();

    template <class Listener>
    NativeHandle ProxyOf(const Listener& listener) const {
        using Members = boost::describe::describe_members<Listener, boost::describe::mod_public>;
        NativeHandle proxy = CreateProxy(TypeName<Listener>());
        boost::mp11::mp_for_each<Members>(
            [&](auto member) { Forward(*proxy, member.name, listener.*member.pointer); });
        return proxy;
    }

private:
    class Relay;

    static NativeHandle CreateProxy(std::string_view listenerName);
    void Forward(NativeObject& proxy, std::string_view method, const Action& action) const;
    void Forward(NativeObject& proxy, std::string_view method, const AdShown& onShown) const;

    std::shared_ptr<Relay> m_relay;
};

} // namespace sorrelwick
