#pragma once

#include "net/records/RewardRecords.h"
#include "platform/widgets/GridView.h"

namespace sorrelwick {

class Button;
class Image;
class Text;

struct GetMoneyEveryDay_ItemData {
    Daily_confItem data;
};

/// One amount of the daily pick, with its progress and the button that cashes it out.
///
/// Template keys: `price`, `priceDesc`, `process`, `processTxt`, `getMoney`.
class GetMoneyEveryDay_GridCell final : public GridCell<GetMoneyEveryDay_ItemData> {
public:
    void Initialize() override;
    void UpdateContent(const GetMoneyEveryDay_ItemData& item) override;
    void Configure(const Properties& properties) override;

private:
    void OnClickeGetMoney();

    Ref<Text> m_price, m_priceDesc, m_processTxt;
    Ref<Image> m_process;
    Ref<Button> m_getMoney;
    Daily_confItem m_pick;
};

class GetMoneyEveryDay_GridView final : public GridView<GetMoneyEveryDay_ItemData> {};

} // namespace sorrelwick
