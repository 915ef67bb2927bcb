#include "services/device/SDKTools.h"

#include "platform/native/MainThreadCallback.h"
#include "platform/native/Native.h"

namespace sorrelwick {

SDKTools::SDKTools() : m_tool(Native::Class(ToolClass)) {}

std::string SDKTools::GetDeviceID() const {
    return m_tool->Call("GetDeviceId").As<std::string>();
}

std::string SDKTools::GetChannelID() const {
    return m_tool->Call("GetChannel").As<std::string>();
}

bool SDKTools::GetIsDeviceRooted() const {
    return m_tool->Call("IsDeviceRooted").As<bool>();
}

bool SDKTools::GetIsEmulator() const {
    return m_tool->Call("IsEmulator").As<bool>();
}

bool SDKTools::GetIsDevMode() const {
    return m_tool->Call("IsDevMode").As<bool>();
}

int SDKTools::GetSimCardNum() const {
    return m_tool->Call("GetSimCardNum").As<int>();
}

void SDKTools::GetDeviceValidInfo(std::shared_ptr<IDeviceValidCallback> deviceListener) const {
    const auto listener =
        deviceListener ? std::move(deviceListener) : std::make_shared<DeviceValidCallback>();
    const NativeHandle proxy = NativeObject::Create("cn.marn.hubralib.device.IDeviceValidCallback");
    DefineOnMainThread<int>(*proxy, "onCheckStatusResult",
                            [listener](int status) { listener->OnCheckStatusResult(status); });
    DefineOnMainThread<std::string>(*proxy, "onCheckStatusError", [listener](const std::string& msg) {
        listener->OnCheckStatusError(msg);
    });
    m_tool->Call("GetIsDeviceValid", proxy);
}

void SDKTools::GoToUpdateApp(std::string_view appUrl, std::string_view updateTitle,
                             std::string_view updateContent, bool isForceUpdate, const Action&) const {
    m_tool->Call("UpdateApp", appUrl, updateTitle, updateContent, isForceUpdate ? 1 : 0);
}

Vector3 SDKTools::Get3DTouchInfo() const {
    const NativeHandle gyroscope = Native::Class("device.Gyroscope");
    if (!gyroscope->Call("IsPresent").As<bool>())
        return {};
    gyroscope->Call("Enable");
    const auto attitude = [&](const char* axis) { return gyroscope->Call("Attitude", axis).As<float>(); };
    return {attitude("x"), attitude("y"), attitude("z")};
}

} // namespace sorrelwick
