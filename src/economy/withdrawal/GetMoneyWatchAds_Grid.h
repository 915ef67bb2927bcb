#pragma once

#include "net/records/WithdrawRecords.h"
#include "platform/widgets/GridView.h"

namespace sorrelwick {

class Button;
class GetMoney_TiXian_v20220114Window;
class Text;

/// A withdrawal product.
struct GetMoneyWatchAds_ItemData {
    WithdrawProductsData data;

    /// What it costs. None when its price is no number, and then it must not be ordered.
    std::optional<int> NeedGold() const;
    /// Places the order, if the product has a price and the player passes the local checks.
    void Order() const;
};

/// Template keys: the texts `price` and `count`; `window`, the page on which a tap chooses the product;
/// `getMoney` and `watchAds`, buttons for the two operations of those names. The last three are optional.
class GetMoneyWatchAds_GridCell final : public GridCell<GetMoneyWatchAds_ItemData> {
public:
    void Initialize() override;
    void UpdateContent(const GetMoneyWatchAds_ItemData& item) override;

    void OnClickSelf();
    void OnClickedGetMoney() { m_item.Order(); }
    void OnClickWatchAds();

    void Configure(const Properties& properties) override;

private:
    GetMoneyWatchAds_ItemData m_item;
    Ref<Text> m_price;
    Ref<Text> m_count;
    Ref<Button> m_getMoney;
    Ref<Button> m_watchAds;
    Ref<GetMoney_TiXian_v20220114Window> m_window;
};

/// Template keys: those of the grid, and `empty`, which shows while there are no products.
class GetMoneyWatchAds_GridView final : public GridView<GetMoneyWatchAds_ItemData> {
public:
    /// Shows the stored products, where the list stands.
    void ShowProducts();
    /// The same, from the first one on.
    void ShowProductsFromStart();

    void Configure(const Properties& properties) override;

private:
    Ref<SceneObject> m_empty;
};

} // namespace sorrelwick
