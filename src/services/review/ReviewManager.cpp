#include "services/review/ReviewManager.h"

#include "kernel/text/Format.h"
#include "platform/native/AddressOpener.h"
#include "platform/native/Native.h"
#include "platform/storage/Settings.h"

namespace sorrelwick {

void ReviewManager::ReviewInGooglePlay_android(std::string_view productName) {
    OpenAddress(Format("market://details?id={0}", productName), AllowedSchemes::WebAndStore);
}

bool ReviewManager::ReviewInTaptap_android(std::string_view appId) {
    if (!IsTaptapInstalled())
        return false;
    OpenAddress(
        Format("taptap://{0}/app?tab_name=review&app_id={1}", Settings::GetString("taptapHost"), appId),
        AllowedSchemes::WebAndStore);
    return true;
}

bool ReviewManager::IsTaptapInstalled() const {
    // The package manager has no other way to say "not installed" than to throw.
    try {
        const auto activity = Native::Class("sorrelwick.Player")->Call("currentActivity").As<NativeHandle>();
        const auto packages = activity ? activity->Call("getPackageManager").As<NativeHandle>() : nullptr;
        return packages && !packages->Call("getPackageInfo", "com.taptap", 0).IsNull();
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace sorrelwick
