#pragma once

#include "kernel/module/FrameworkBoot.h"
#include "kernel/record/IDataRecordHelper.h"

namespace sorrelwick {

/// Named values that last across runs, reached as `FrameworkBoot::DataRecord()`. It offers the operations of
/// the helper it forwards to, and throws while it has none.
class IDataRecordManager : public IDataRecordHelper {
public:
    virtual void SetDataRecordHelper(std::unique_ptr<IDataRecordHelper> settingHelper) = 0;
};

} // namespace sorrelwick
