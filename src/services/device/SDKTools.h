#pragma once

#include "kernel/singleton/Singleton.h"
#include "platform/core/Delegate.h"
#include "platform/math/Vector.h"

#include <string>
#include <string_view>

namespace sorrelwick {

class NativeObject;

/// The bridge to the publisher's native device tool. It caches nothing and catches nothing.
class SDKTools final : public Singleton<SDKTools> {
public:
    static constexpr std::string_view ToolClass = "cn.marn.hubralib.SystemTool";

    class IDeviceValidCallback {
    public:
        virtual ~IDeviceValidCallback() = default;

        /// 0 means that the device passes; anything else, that it is flagged.
        virtual void OnCheckStatusResult(int status) = 0;
        virtual void OnCheckStatusError(const std::string& msg) = 0;
    };

    /// A listener made of two actions, either of which may be empty.
    class DeviceValidCallback final : public IDeviceValidCallback {
    public:
        explicit DeviceValidCallback(ActionOf<int> onResult = {}, ActionOf<const std::string&> onError = {}) {
            SetActions(std::move(onResult), std::move(onError));
        }

        void SetActions(ActionOf<int> onResult, ActionOf<const std::string&> onError) {
            m_onResult = std::move(onResult);
            m_onError = std::move(onError);
        }

        void OnCheckStatusResult(int status) override { m_onResult(status); }
        void OnCheckStatusError(const std::string& msg) override { m_onError(msg); }

    private:
        ActionOf<int> m_onResult;
        ActionOf<const std::string&> m_onError;
    };

    std::string GetDeviceID() const;
    std::string GetNewDeviceID() const { return GetDeviceID(); }
    std::string GetChannelID() const;
    bool GetIsDeviceRooted() const;
    bool GetIsEmulator() const;
    bool GetIsDevMode() const;
    int GetSimCardNum() const;

    /// Starts the risk check. The listener is kept until the answer, which it hears in a later frame and on
    /// the main thread.
    void GetDeviceValidInfo(std::shared_ptr<IDeviceValidCallback> deviceListener) const;

    /// Has the native side show its update prompt, which never shuts the app down.
    void GoToUpdateApp(std::string_view appUrl, std::string_view updateTitle, std::string_view updateContent,
                       bool isForceUpdate, const Action& appShutdown = {}) const;

    /// The x, y and z of the device's attitude quaternion; zero without a gyroscope.
    Vector3 Get3DTouchInfo() const;
    /// Android has no such prompt.
    void RequestPrivacyPermission() const {}

    /// For the tool's other methods: `AndroidSystemTool().Call("IsAccessibilityEnabled").As<bool>()`.
    const NativeObject& AndroidSystemTool() const { return *m_tool; }

private:
    friend Singleton;

    SDKTools();

    std::shared_ptr<NativeObject> m_tool;
};

} // namespace sorrelwick
