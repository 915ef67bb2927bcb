#include "resources/table/TableConfigManager.h"

#include "kernel/FrameworkException.h"
#include "kernel/log/Log.h"

namespace sorrelwick {
namespace {

constexpr const char* NoHelper = "Setting helper is invalid.";

} // namespace

void TableConfigManager::SetTableConfigHelper(std::unique_ptr<ITableConfigHelper> tableConfigHelper) {
    if (!tableConfigHelper)
        Log::Error(NoHelper);
    m_helper = std::move(tableConfigHelper);
}

void TableConfigManager::StopReading() {
    if (m_helper)
        m_helper->StopReading();
}

ITableConfigHelper& TableConfigManager::Helper() const {
    if (!m_helper)
        throw FrameworkException(NoHelper);
    return *m_helper;
}

} // namespace sorrelwick
