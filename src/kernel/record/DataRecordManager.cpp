/*
 * Supplies the helper that the forwarding methods work on, checking the name on the way.
 */
#include "kernel/record/DataRecordManager.h"

#include "kernel/FrameworkException.h"
#include "kernel/log/Log.h"

namespace sorrelwick {

void DataRecordManager::SetDataRecordHelper(std::unique_ptr<IDataRecordHelper> settingHelper) {
    // Null is stored all the same and replaces the helper before it; the next access then throws
    // in `Helper`.
    if (!settingHelper)
        Log::Error("Setting helper is invalid.");
    m_helper = std::move(settingHelper);
}

IDataRecordHelper& DataRecordManager::Helper() const {
    if (!m_helper)
        throw FrameworkException("Setting helper is invalid.");
    return *m_helper;
}

IDataRecordHelper& DataRecordManager::HelperFor(std::string_view name) const {
    if (name.empty())
        Log::Error("Setting name is invalid.");
    return Helper();
}

} // namespace sorrelwick
