#include "economy/EconomyTypes.h"

#include "economy/claim/GetMoneyTakeItWindow.h"
#include "economy/withdrawal/GetMoneySuccessWindow.h"
#include "economy/withdrawal/GetMoneyWatchAdsWindow.h"
#include "economy/withdrawal/GetMoney_TiXian_pellorinWindow.h"
#include "economy/withdrawal/GetMoney_TiXian_v20220114Window.h"
#include "platform/template/ComponentRegistry.h"

namespace sorrelwick {

void RegisterEconomyTypes() {
    ComponentRegistry::Register<GetMoneyTakeItWindow>();
    ComponentRegistry::Register<GetMoney_TiXian_v20220114Window, GetMoney_TiXian_pellorinWindow,
                                GetMoneyWatchAdsWindow, GetMoneySuccessWindow, GetMoneyWatchAds_GridView,
                                GetMoneyWatchAds_GridCell>();
}

} // namespace sorrelwick
