#pragma once

#include "economy/common/CashTabPage.h"
#include "economy/withdrawal/GetMoneyWatchAds_Grid.h"

namespace sorrelwick {

/// The withdrawal tab. Above, the products that gold buys; below, the coupon pool, which never pays out. What
/// was chosen in either half stays chosen from one visit to the next.
class GetMoney_TiXian_v20220114Window final : public CashTabPage {
public:
    void CashBeChose(const GetMoneyWatchAds_ItemData& item, SceneObject& cell);
    /// For each cell that has been given a product: the marker follows the chosen product, not its old cell.
    void MarkIfChosen(const GetMoneyWatchAds_ItemData& item, SceneObject& cell);

private:
    void OnOpen() override;

    void FresnInfo();
    void FreshAccountInfo();
    void FreshRequestCash();
    void FreshRequestCoupon();
    void CouponBeChose(SceneObject& button, int yuan);

    void On_Btn_TiXianCash_Clicked();
    void On_Btn_TiXianCoupon_Clicked();

    std::optional<GetMoneyWatchAds_ItemData> m_product;
    std::optional<int> m_couponYuan;
};

} // namespace sorrelwick
