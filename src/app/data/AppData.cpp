/*
 * Passes saving on to the data record component and the table phases on to the core data
 * controller.
 */
#include "app/data/AppData.h"

#include "app/AppBoot.h"
#include "app/components/DataRecordComponent.h"
#include "app/data/CoreData.h"
#include "kernel/FrameworkException.h"

namespace sorrelwick {

void AppData::SaveAppDatas() {
    AppBoot::DataRecord().Save();
}

void AppData::OnTablePreReadDone() {
    CoreData().OnTablePreReadDone();
}

void AppData::OnTableDelayReadDone() {
    CoreData().OnTableDelayReadDone();
}

// Kept out of the header so that `Require` needs no exception header.
void AppData::ThrowNotLoaded(const std::type_info& dataType) {
    throw FrameworkException("The record {0} has not been loaded.", TypeName(dataType));
}

} // namespace sorrelwick
