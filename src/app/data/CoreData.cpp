/*
 * Counts the days played in a stored integer; the caller decides when a day is new.
 */
#include "app/data/CoreData.h"

#include "app/AppBoot.h"
#include "app/components/DataRecordComponent.h"

namespace sorrelwick {

void CoreDataController::TodayIsNewDayFirstLogin() {
    DataRecordComponent& records = AppBoot::DataRecord();
    records.SetInt("playDay", records.GetInt("playDay") + 1);
}

} // namespace sorrelwick
