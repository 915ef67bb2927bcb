#pragma once

#include "economy/tasks/TaskRow.h"
#include "net/records/TaskRecords.h"
#include "platform/widgets/GridView.h"

namespace sorrelwick {

struct GetMoneyDailyTask_ItemData {
    Task_listItem data;
};

/// One of the day's tasks. Its template keys are those of `TaskRow`.
class GetMoneyDailyTask_GridCell final : public GridCell<GetMoneyDailyTask_ItemData> {
public:
    void Initialize() override;
    void UpdateContent(const GetMoneyDailyTask_ItemData& item) override;
    void Configure(const Properties& properties) override { m_row.Configure(properties); }

private:
    void OnClickeGetMoney();

    TaskRow m_row;
    Task_listItem m_task;
};

class GetMoneyDailyTask_GridView final : public GridView<GetMoneyDailyTask_ItemData> {};

} // namespace sorrelwick
