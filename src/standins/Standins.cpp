/*
 * Sets up the desktop doubles that answer the game's service and native calls. The journal begins
 * first, so that it is ready before a double is created.
 */
#include "standins/Standins.h"

#include "standins/ads/AdSdk.h"
#include "standins/analytics/AnalyticsStandin.h"
#include "standins/base/Journal.h"
#include "standins/device/DeviceStandin.h"
#include "standins/device/GalleryStandin.h"
#include "standins/device/NotificationStandin.h"
#include "standins/device/PermissionStandin.h"
#include "standins/phone/OneKeyStandin.h"
#include "standins/phone/SmsStandin.h"
#include "standins/share/ShareStandin.h"

namespace sorrelwick::standins {

void InstallStandins() {
    Journal::Begin();
    InstallAnalyticsStandins();
    RunState::Install<IPermissionService>(std::make_unique<PermissionStandin>());
    // Getting a double is enough to put it in place: the constructor of AdSdk, for one, registers
    // its native class.
    RunState::Get<DeviceStandin>();
    RunState::Get<GalleryStandin>();
    RunState::Get<NotificationStandin>();
    RunState::Get<ShareStandin>();
    RunState::Get<OneKeyStandin>();
    RunState::Get<SmsStandin>();
    RunState::Get<AdSdk>();
}

} // namespace sorrelwick::standins
