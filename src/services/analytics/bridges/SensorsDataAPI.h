#pragma once

#include "kernel/json/NativeJson.h"
#include "platform/native/Native.h"
#include "services/device/SDKTools.h"

namespace sorrelwick {

/// The bridge to the Sensors calls of the publisher's device tool. Before `init`, they throw.
class SensorsDataAPI final : public Singleton<SensorsDataAPI> {
public:
    void init() { m_class = Native::Class(SDKTools::ToolClass); }

    static void Login(std::string_view loginId) { Class().Call("login", loginId); }
    static void Track(std::string_view eventName, const JsonValue& properties) {
        Class().Call("track", eventName, ToNativeJson(properties));
    }

private:
    static const NativeObject& Class() {
        if (!Instance().m_class)
            throw NativeError("SensorsDataAPI is used before its init.");
        return *Instance().m_class;
    }

    NativeHandle m_class;
};

} // namespace sorrelwick
