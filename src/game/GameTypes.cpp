/*
 * Tells the run's registries which types the game brings, each named as a template argument rather
 * than passed as an object. The windows are grouped by concern: the quiz with its guide, the
 * login, and the minors' rules.
 */
#include "game/GameTypes.h"

#include "game/GameData.h"
#include "game/guide/GuideWindow.h"
#include "game/login/GetMoneyLoginPhoneWindow.h"
#include "game/login/GetMoneyLoginWindow.h"
#include "game/login/GetMoneyPhoneCheckWindow.h"
#include "game/minors/YoungAgeLimitBindIDCardWindow.h"
#include "game/minors/YoungAgeLimitWindow.h"
#include "game/minors/YoungAgeMgr.h"
#include "game/windows/Game_LostWindow.h"
#include "game/windows/Game_MainWindow.h"
#include "game/windows/Game_PlayWindow.h"
#include "kernel/record/AppDataHelper.h"
#include "kernel/record/AttributeManager.h"
#include "platform/template/ComponentRegistry.h"
#include "ui/guide/GuideEvents.h"

namespace sorrelwick {

void RegisterGameTypes() {
    // The record controller is filed under `AppDataAttribute` with the attribute manager, not with
    // the component registry that takes the windows.
    AttributeManager::Instance().Add<AppDataAttribute, GameDataController>();
    ComponentRegistry::Register<Game_MainWindow, Game_PlayWindow, Game_LostWindow, GuideWindow>();
    ComponentRegistry::Register<GetMoneyLoginWindow, GetMoneyLoginPhoneWindow, GetMoneyPhoneCheckWindow>();
    ComponentRegistry::Register<YoungAgeLimitBindIDCardWindow, YoungAgeLimitWindow>();
    GuideEvents::Register<FreshYoungAgeLimitEventArgs>();
}

} // namespace sorrelwick
