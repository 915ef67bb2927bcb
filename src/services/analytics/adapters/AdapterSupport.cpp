/*
 * Gives the adapters shared access to their configuration, the player's id, the window event names
 * and the event table. These are free functions without state of their own, which read the global
 * objects anew at each call.
 */
#include "services/analytics/adapters/AdapterSupport.h"

#include "app/AppBoot.h"
#include "app/components/DataRecordComponent.h"
#include "resources/gametables/SensorDataTableConfig.h"
#include "resources/table/ITableConfigManager.h"
#include "services/device/SDKConfig.h"

namespace sorrelwick::detail {

// The pointer is not checked, so SDKConfig must exist. The manager keeps to this by making
// adapters just inside its own check for null.
const DataAnalyzeConfig& AnalyzeConfig() {
    return SDKConfig::Instance()->dataAnalyzeConfig;
}

std::string AnalyzeUserId() {
    return AppBoot::DataRecord().GetString("uid");
}

std::string WindowOpenEvent(std::string_view panelName) {
    return "ui_" + std::string(panelName) + "_open";
}

std::string WindowCloseEvent(std::string_view panelName) {
    return "ui_" + std::string(panelName) + "_close";
}

const SensorDataTableConfigCategory* EventTableListing(std::string_view eventId) {
    const auto* table =
        AppBoot::TableConfig().GetCategory<SensorDataTableConfig, SensorDataTableConfigCategory>();
    // The id must be in both sets, and a missing table counts as not listed. The null test comes
    // first, since the other two go through the pointer.
    const bool isListed =
        table && table->GetContentID().contains(eventId) && table->GetModuleID().contains(eventId);
    return isListed ? table : nullptr;
}

} // namespace sorrelwick::detail
