/*
 * Creates the records registered under `AppDataAttribute`, loads them and passes save, reset and
 * delete on to each. `LoadDatas` has to come first: until then the list is empty, lookups give
 * null and the other calls do nothing.
 */
#include "kernel/record/AppDataHelper.h"

namespace sorrelwick {

AObjectDataRecord* AppDataHelper::GetController(const std::type_info& dataType) const {
    for (const auto& record : m_records)
        if (record->DataType() == dataType)
            return record.get();
    return nullptr;
}

void AppDataHelper::LoadDatas() {
    m_records.clear();
    for (auto& record : AttributeManager::Instance().CreateAll<AppDataAttribute>()) {
        record->LoadData();
        // The later record of a data class wins: A, B, then another A leaves B and the new A.
        std::erase_if(m_records, [&](const auto& held) { return held->DataType() == record->DataType(); });
        m_records.push_back(std::move(record));
    }
}

void AppDataHelper::SaveDatas() {
    for (const auto& record : m_records)
        record->SaveData();
}

void AppDataHelper::ResetDatas() {
    for (const auto& record : m_records)
        record->ResetData();
}

void AppDataHelper::DeleteDatas() {
    for (const auto& record : m_records)
        record->DeleteData();
}

} // namespace sorrelwick
