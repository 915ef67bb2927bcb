/*
 * Registers the window, grid view and grid cell classes of the economy with ComponentRegistry. The
 * types go in as template arguments, so a new window needs both its include above and a place in
 * one of the calls. A window with a list is named in the same call as the view and the cell of
 * that list.
 */
#include "economy/EconomyTypes.h"

#include "economy/binding/GetMoneyBindIDWindow.h"
#include "economy/binding/GetMoneyBindWeChatWindow.h"
#include "economy/claim/GetMoneyTakeItWindow.h"
#include "economy/crit/GetMoneyLuckyCritWindow.h"
#include "economy/invitation/FenxiangGongXianGrid.h"
#include "economy/invitation/GetMoneyGongXianWindow.h"
#include "economy/invitation/InvitationWindow.h"
#include "economy/pick/GetMoneyEveryDayWindow.h"
#include "economy/pick/GetMoneyEveryDay_Grid.h"
#include "economy/savingbox/GetMoneyStorageWindow.h"
#include "economy/tasks/GetMoneyDailyTaskWindow.h"
#include "economy/tasks/GetMoneyDailyTask_Grid.h"
#include "economy/tasks/GetMoneyRenWu_Grid.h"
#include "economy/tasks/GetMoney_RenWu_pellorinWindow.h"
#include "economy/wheel/GetMoneySpinWheelCashWindow.h"
#include "economy/wheel/ZhuanPanWindow.h"
#include "economy/withdrawal/GetMoneySuccessWindow.h"
#include "economy/withdrawal/GetMoneyWatchAdsWindow.h"
#include "economy/withdrawal/GetMoney_TiXian_pellorinWindow.h"
#include "economy/withdrawal/GetMoney_TiXian_v20220114Window.h"
#include "platform/template/ComponentRegistry.h"

namespace sorrelwick {

void RegisterEconomyTypes() {
    ComponentRegistry::Register<GetMoneyTakeItWindow>();
    ComponentRegistry::Register<GetMoneyBindWeChatWindow, GetMoneyBindIDWindow>();
    // The grid view and cell have no include of their own name; their declarations come in through
    // the headers above.
    ComponentRegistry::Register<GetMoney_TiXian_v20220114Window, GetMoney_TiXian_pellorinWindow,
                                GetMoneyWatchAdsWindow, GetMoneySuccessWindow, GetMoneyWatchAds_GridView,
                                GetMoneyWatchAds_GridCell>();
    ComponentRegistry::Register<GetMoneyEveryDayWindow, GetMoneyEveryDay_GridView,
                                GetMoneyEveryDay_GridCell>();
    ComponentRegistry::Register<GetMoneyStorageWindow, GetMoneyLuckyCritWindow>();
    ComponentRegistry::Register<GetMoneyDailyTaskWindow, GetMoneyDailyTask_GridView,
                                GetMoneyDailyTask_GridCell>();
    // The window and its list are spelled differently, GetMoney_RenWu against GetMoneyRenWu, so a
    // search for one misses the other.
    ComponentRegistry::Register<GetMoney_RenWu_pellorinWindow, GetMoneyRenWu_GridView,
                                GetMoneyRenWu_GridCell>();
    ComponentRegistry::Register<ZhuanPanWindow, GetMoneySpinWheelCashWindow>();
    // Three windows stand here with a single grid view and cell. The two share windows have no
    // include of their own name either.
    ComponentRegistry::Register<GetMoneyShareBetaWindow, GetMoneyShareWindow, GetMoneyGongXianWindow,
                                FenxiangGongXianGridView, FenxiangGongXianGridCell>();
}

} // namespace sorrelwick
