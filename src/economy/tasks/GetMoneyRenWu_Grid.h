#pragma once

#include "economy/tasks/TaskRow.h"
#include "net/records/RewardRecords.h"
#include "platform/widgets/GridView.h"

namespace sorrelwick {

struct GetMoneyRenWu_ItemData {
    Level_rewardsItem data;
};

/// A grade task: a reward for so many right answers in all. Its template keys are those of `TaskRow`.
class GetMoneyRenWu_GridCell final : public GridCell<GetMoneyRenWu_ItemData> {
public:
    void Initialize() override;
    void UpdateContent(const GetMoneyRenWu_ItemData& item) override;
    void Configure(const Properties& properties) override { m_row.Configure(properties); }

private:
    void OnClickedGetMoney();

    TaskRow m_row;
    Level_task m_task;
};

class GetMoneyRenWu_GridView final : public GridView<GetMoneyRenWu_ItemData> {};

} // namespace sorrelwick
