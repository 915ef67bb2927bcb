/*
 * Makes an analytics adapter from the class names that its configuration record gives. A fixed
 * table maps each name to a function that builds the class, and CreateAnalyzeAdapter searches it
 * by full name and then by short name. The caller owns the result and still has to call Init on
 * it.
 */
#include "services/analytics/adapters/AdapterRegistry.h"

#include "kernel/log/Log.h"
#include "services/analytics/adapters/BuglyDataAnalyzeAdapter.h"
#include "services/analytics/adapters/RangersAnalyzeAdapter.h"
#include "services/analytics/adapters/SensorsAnalyzeAdapter.h"
#include "services/analytics/adapters/TalkingDataAnalyzeAdapter.h"
#include "services/analytics/adapters/UmengAnalyzeAdapter.h"
#include "services/device/SDKConfigAdapter.h"

namespace sorrelwick {
namespace {

using Factory = std::unique_ptr<IDataAnalyzeAdapter> (*)();

// Gives each adapter class a function of the same type, so that their addresses fit in one
// constexpr table.
template <class Adapter>
std::unique_ptr<IDataAnalyzeAdapter> Make() {
    return std::make_unique<Adapter>();
}

// The keys must match the names in the configuration records letter for letter. A record without
// an entry here, such as FireBaseAnalyzeConfig, gets no adapter.
constexpr std::pair<std::string_view, Factory> Factories[] = {
    {"Sorrelwick.App.UmengAnalyzeAdapter", &Make<UmengAnalyzeAdapter>},
    {"Sorrelwick.App.SensorsAnalyzeAdapter", &Make<SensorsAnalyzeAdapter>},
    {"Sorrelwick.App.RangersAnalyzeAdapter", &Make<RangersAnalyzeAdapter>},
    {"Sorrelwick.Framework.DataAnalyze.TalkingDataAnalyzeAdapter", &Make<TalkingDataAnalyzeAdapter>},
    {"Sorrelwick.Framework.DataAnalyze.BuglyDataAnalyzeAdapter", &Make<BuglyDataAnalyzeAdapter>},
};

Factory FindFactory(std::string_view className) {
    for (const auto& [name, factory] : Factories)
        if (name == className)
            return factory;
    return nullptr;
}

} // namespace

std::unique_ptr<IDataAnalyzeAdapter> CreateAnalyzeAdapter(const SDKConfigAdapter& record) {
    const std::string fullName = record.AdapterFullName();
    // Cuts off whatever follows the first comma. Without a comma, find gives npos and substr keeps
    // the whole name.
    if (!FindFactory(fullName.substr(0, fullName.find(',')))) {
        Log::Error("{0} is null", fullName);
        return nullptr;
    }

    // Here the full name is tried uncut, so a name with a comma misses and AdapterName() has to
    // match.
    for (const std::string& name : {fullName, record.AdapterName()})
        if (const Factory factory = FindFactory(name))
            return factory();
    Log::Error("{0} is null", record.AdapterName());
    return nullptr;
}

} // namespace sorrelwick
