#pragma once

#include "economy/common/CashTabPage.h"

namespace sorrelwick {

class GetMoneyRenWu_GridCell;

/// The page behind the task tab: the top grade, and under it the grades that are still to be taken.
class GetMoney_RenWu_pellorinWindow final : public CashTabPage {
private:
    void OnInit() override;
    void OnOpen() override;

    void FreshList();

    Ref<GetMoneyRenWu_GridCell> m_topItem;
};

} // namespace sorrelwick
