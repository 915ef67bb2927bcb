#include "services/ServicesTypes.h"

#include "kernel/module/FrameworkBoot.h"
#include "platform/template/ComponentRegistry.h"
#include "services/analytics/DataAnalyzeManager.h"
#include "services/notify/OpenNotifySettingWindow.h"
#include "services/review/ReviewManager.h"

namespace sorrelwick {

void RegisterServicesTypes() {
    FrameworkBoot::RegisterModule<IDataAnalyzeManager, DataAnalyzeManager>();
    FrameworkBoot::RegisterModule<IReviewManager, ReviewManager>();
    ComponentRegistry::Register<OpenNotifySettingWindow>();
}

} // namespace sorrelwick
