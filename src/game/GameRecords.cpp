/*
 * Passes each read and write straight to the app's data record under the object's own key; no
 * value is kept here, so Set can be const.
 */
#include "game/GameRecords.h"

#include "app/AppBoot.h"
#include "app/components/DataRecordComponent.h"

namespace sorrelwick {

int SavedInt::Get() const {
    return AppBoot::DataRecord().GetInt(key, fallback);
}

void SavedInt::Set(int value) const {
    AppBoot::DataRecord().SetInt(key, value);
}

bool SavedFlag::Get() const {
    return AppBoot::DataRecord().GetBool(key);
}

void SavedFlag::Set(bool isOn) const {
    AppBoot::DataRecord().SetBool(key, isOn);
}

} // namespace sorrelwick
