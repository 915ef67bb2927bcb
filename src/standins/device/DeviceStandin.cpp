/*
 * Answers the game's questions about the device from settings, so a desktop run can pose as
 * different phones. The constructor registers the tool class, a chain of objects that leads to the
 * package manager, and a gyroscope that is absent. Plain facts are returned at once, the validity
 * check answers its listener later, and the update and notification calls open a window or a
 * screen.
 */
#include "standins/device/DeviceStandin.h"

#include "kernel/json/JsonHelper.h"
#include "platform/native/AddressOpener.h"
#include "platform/storage/Settings.h"
#include "standins/base/StandinScreen.h"
#include "ui/window/UIManager.h"

#include <algorithm>

namespace sorrelwick::standins {
namespace {

// Looks for the exact package name in the list "device.packages". If the setting does not yield a
// list, the package counts as not installed.
bool IsInstalled(const std::string& package) {
    const auto installed =
        JsonHelper::FromJson<std::vector<std::string>>(Settings::GetJson("device.packages"));
    return installed && std::ranges::count(*installed, package) > 0;
}

} // namespace

// An unset and an empty setting both give "desktop".
std::string DeviceStandin::DeviceId() {
    const std::string id = Settings::GetString("device.id", "");
    return id.empty() ? "desktop" : id;
}

DeviceStandin::DeviceStandin() : Standin("device") {
    NativeObject& tool = Native::Register(ToolClass);
    DefineFacts(tool);
    tool.Define("GetIsDeviceValid", this, [this](const NativeHandle& listener) { CheckValidity(listener); });
    tool.Define("UpdateApp", this,
                [this](const std::string& url, const std::string& title, const std::string& content,
                       int isForced) { PromptForUpdate(url, title, content, isForced); });
    tool.Define("OpenNotify", this, [this] {
        Record("OpenNotify");
        // There are no notification settings to change here: the button and the back key both just
        // close the screen.
        StandinScreen& screen = StandinScreen::Show("NotifySettings");
        screen.CloseOn("Btn_Back");
        screen.CloseOnBack();
    });

    DefinePackageManager();
    Native::Register("device.Gyroscope").Define("IsPresent", [] { return false; });
}

// The settings are read inside the handlers, at the time of the call, so a changed setting shows
// in the next answer.
void DeviceStandin::DefineFacts(NativeObject& tool) {
    tool.Define("GetDeviceId", [] { return DeviceId(); });
    tool.Define("GetChannel", [] { return Settings::GetString("device.channel"); });
    tool.Define("GetSimCardNum", [] { return Settings::GetInt("device.simCount"); });
    tool.Define("TryGetRestoreSceneInviteCode", [] { return Settings::GetString("device.inviteCode"); });
    // The handler copies the key because it runs long after the loop variable is gone.
    for (const auto& [method, key] : {std::pair{"IsDeviceRooted", "device.rooted"},
                                      {"IsEmulator", "device.emulator"},
                                      {"IsDevMode", "device.devMode"},
                                      {"IsAccessibilityEnabled", "device.accessibility"}})
        tool.Define(method, [key = key] { return Settings::GetBool(key); });
    // The three ids derive from the device id, so they change together with it: for "desktop",
    // GetUmengId gives "umeng-desktop".
    for (const auto& [method, prefix] :
         {std::pair{"GetGromoreId", "gromore-"}, {"GetUmengId", "umeng-"}, {"GetLeopardId", "leopard-"}})
        tool.Define(method, [prefix = prefix] { return prefix + DeviceId(); });
}

// The game walks from currentActivity over getPackageManager to getPackageInfo. The handlers hold
// handles to the next object in that walk, and they return the same activity and manager at each
// call.
void DeviceStandin::DefinePackageManager() {
    const NativeHandle packages = NativeObject::Create("android.content.pm.PackageManager");
    packages->Define("getPackageInfo", this, [this](const std::string& package, int flags) {
        Record("getPackageInfo", {package, flags});
        // Absence is told by an exception, as on Android. When the package is listed, the returned
        // object carries no data: getting one at all is the answer. The flags are recorded but
        // change nothing.
        if (!IsInstalled(package))
            throw NativeError(package + ": no such package");
        return NativeObject::Create("android.content.pm.PackageInfo");
    });
    const NativeHandle activity = NativeObject::Create("android.app.Activity");
    activity->Define("getPackageManager", [packages] { return packages; });
    Native::Register("sorrelwick.Player").Define("currentActivity", [activity] { return activity; });
}

// Only "fail" leads to the error method; "ask", "succeed" and "cancel" all report the status. The
// status is read now, not when the delayed answer arrives.
void DeviceStandin::CheckValidity(const NativeHandle& listener) const {
    Record("GetIsDeviceValid");
    if (OutcomeOf("validity") == Outcome::Fail)
        Answer("validity", listener, "onCheckStatusError", {"The check was told to fail."});
    else
        Answer("validity", listener, "onCheckStatusResult", {Settings::GetInt("device.validityStatus")});
}

// The number becomes a truth value for the window, so anything but 0 means forced. The address is
// copied into the action, which may run after this call has returned, and it is opened only when
// the window runs that action.
void DeviceStandin::PromptForUpdate(const std::string& url, const std::string& title,
                                    const std::string& content, int isForced) const {
    Record("UpdateApp", {url, title, content, isForced});
    const Action update = [url] { OpenAddress(url, AllowedSchemes::WebAndStore); };
    UIManager::OpenUIWindow("UpdateGameVersionWindow", {title, content, isForced != 0, update, Action()});
}

} // namespace sorrelwick::standins
