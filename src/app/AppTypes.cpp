/*
 * Enters the app layer's types in three registries: the start-up object, tap effect and windows as
 * components, the core data controller under AppDataAttribute, and three event argument types for
 * the guide.
 */
#include "app/AppTypes.h"

#include "app/AppBoot.h"
#include "app/AppEvents.h"
#include "app/data/CoreData.h"
#include "app/play/TapEffect.h"
#include "app/windows/ReadyQuitWindow.h"
#include "app/windows/SceneLoadingWindow.h"
#include "app/windows/StartUpWindows.h"
#include "app/windows/UpdateGameVersionWindow.h"
#include "app/windows/UserPrivacyAgreeWindow.h"
#include "app/windows/XieyiWindow.h"
#include "kernel/record/AppDataHelper.h"
#include "platform/template/ComponentRegistry.h"
#include "ui/guide/GuideEvents.h"

namespace sorrelwick {

// LaunchGame calls this before LoadFirstScene, because the first scene holds the start-up object
// and AppBoot has to be known by then.
void RegisterAppTypes() {
    ComponentRegistry::Register<AppBoot, TapEffect, CompanyLogoWindow, CheckVersionWindow,
                                UserPrivacyAgreeWindow, XieyiWindow, ReadyQuitWindow, SceneLoadingWindow,
                                UpdateGameVersionWindow>();
    AttributeManager::Instance().Add<AppDataAttribute, CoreDataController>();
    GuideEvents::Register<ShutDownAppEventArgs, IsOpenFullModuleEventArgs,
                          IsOpenPromotionAppsWindowEventArgs>();
}

} // namespace sorrelwick
