/*
 * Enters the controller of the ad statistics under AppDataAttribute, and the seven ad windows in
 * the component registry, so that both can be found through those registries. A new ad window
 * needs a place in the list.
 */
#include "ads/AdsTypes.h"

#include "ads/forbid/AdData.h"
#include "ads/windows/AdLoadingWindow.h"
#include "ads/windows/RewardCountDownWindow.h"
#include "ads/windows/SimulateAdWindows.h"
#include "kernel/record/AppDataHelper.h"
#include "platform/template/ComponentRegistry.h"

namespace sorrelwick {

void RegisterAdsTypes() {
    AttributeManager::Instance().Add<AppDataAttribute, AdDataController>();
    ComponentRegistry::Register<AdLoadingWindow, RewardCountDownWindow, SimulateAdBannerWindow,
                                SimulateAdNativeWindow, SimulateAdHalfinterstitalWindow,
                                SimulateAdFullscreenWindow, SimulateAdRewardWindow>();
}

} // namespace sorrelwick
