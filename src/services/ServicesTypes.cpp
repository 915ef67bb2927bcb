/*
 * Pairs each service interface with the class that implements it, and names the window and
 * component classes to the component registry in a single call.
 */
#include "services/ServicesTypes.h"

#include "kernel/module/FrameworkBoot.h"
#include "platform/template/ComponentRegistry.h"
#include "services/analytics/DataAnalyzeManager.h"
#include "services/notify/OpenNotifySettingWindow.h"
#include "services/poster/ShareWindow.h"
#include "services/promotion/PromotionAppsWindow.h"
#include "services/promotion/PromotionAppsWindowCell.h"
#include "services/review/ReviewManager.h"
#include "services/web/WebBroserWindow.h"

namespace sorrelwick {

void RegisterServicesTypes() {
    FrameworkBoot::RegisterModule<IDataAnalyzeManager, DataAnalyzeManager>();
    FrameworkBoot::RegisterModule<IReviewManager, ReviewManager>();
    // PromotionAppsWindowScrollView has no include of its own here. A class added to this list
    // must be complete at this point.
    ComponentRegistry::Register<OpenNotifySettingWindow, PromotionAppsWindow, PromotionAppsWindowCell,
                                PromotionAppsWindowScrollView, ShareWindow, WebBroserWindow>();
}

} // namespace sorrelwick
