#pragma once

#include "kernel/record/ObjectDataRecord.h"

#include <boost/describe/class.hpp>

namespace sorrelwick {

struct CoreData : IObjectDataRecord {
    static constexpr std::string_view FullName = "Sorrelwick.App.CoreData";

    bool _isPrivacyAgree = false;
    int playerMoney = 0;
    int playerMoneyConsume = 0;

    void InitializeData() { playerMoney = 100; }
};
BOOST_DESCRIBE_STRUCT(CoreData, (), (_isPrivacyAgree, playerMoney, playerMoneyConsume))

/// The player's consent, and the count of days played. Reach it as `AppData::CoreData()`.
class CoreDataController final : public ObjectDataRecord<CoreData> {
public:
    bool GetIsPrivacyAgree() const { return Data()._isPrivacyAgree; }
    void SetIsPrivacyAgree(bool isAgree) { Data()._isPrivacyAgree = isAgree; }

    /// Counts one more day in the record "playDay".
    void TodayIsNewDayFirstLogin();

    /// Nothing in this record depends on a table.
    void OnTablePreReadDone() {}
    void OnTableDelayReadDone() {}
};

} // namespace sorrelwick
