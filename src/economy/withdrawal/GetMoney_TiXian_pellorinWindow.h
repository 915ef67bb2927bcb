#pragma once

#include "economy/common/CashTabPage.h"

namespace sorrelwick {

/// Another design of the withdrawal tab, which nothing opens: both balances, the products, and a withdraw
/// button that sends nothing.
class GetMoney_TiXian_pellorinWindow final : public CashTabPage {
private:
    void OnOpen() override;
    void FresnInfo();
    void On_Btn_TiXian_Clicked();
};

} // namespace sorrelwick
