/*
 * Splits the rows into three maps by `originName`, cleared first so that a repeated `EndInit` does
 * not take its own earlier keys for duplicates.
 */
#include "resources/gametables/SensorDataTableConfig.h"

namespace sorrelwick {

void SensorDataTableConfigCategory::EndInit() {
    m_contentIds.clear();
    m_moduleIds.clear();
    m_names.clear();
    for (const auto& row : Rows()) {
        if (!m_contentIds.emplace(row->originName, row->content_id).second)
            ThrowDuplicateKey(row->originName);
        m_moduleIds.emplace(row->originName, row->module);
        m_names.emplace(row->originName, row->event_name);
    }
}

} // namespace sorrelwick
