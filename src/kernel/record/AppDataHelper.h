#pragma once

#include "kernel/record/AObjectDataRecord.h"
#include "kernel/record/AttributeManager.h"

namespace sorrelwick {

/// Marks the game's record classes in the `AttributeManager`.
struct AppDataAttribute : BaseAttribute<AObjectDataRecord> {};

/// Holds the game's records, one for each data class, in the order they were registered.
class AppDataHelper final : public Singleton<AppDataHelper> {
public:
    /// Null when the data class has no record, or one of another class. Good until the next `LoadDatas`.
    template <class Data, class Controller>
    static Controller* GetController() {
        return dynamic_cast<Controller*>(Instance().GetController(typeid(Data)));
    }
    AObjectDataRecord* GetController(const std::type_info& dataType) const;

    /// Makes and loads a record of every marked class, in place of those held.
    void LoadDatas();
    void SaveDatas();
    void ResetDatas();
    void DeleteDatas();

private:
    std::vector<std::unique_ptr<AObjectDataRecord>> m_records;
};

} // namespace sorrelwick
