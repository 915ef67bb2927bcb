#pragma once

#include "platform/core/Ref.h"

#include <string>
#include <typeinfo>

namespace sorrelwick {

/// One data object, kept whole under one key of the data-record module.
class AObjectDataRecord : public Trackable {
public:
    virtual ~AObjectDataRecord() = default;

    virtual const std::type_info& DataType() const = 0;
    virtual std::string KeyName() const = 0;

    virtual void LoadData() = 0;
    /// Hands the object to the module, whose own `Save` takes it to the disk.
    virtual void SaveData() = 0;
    /// Goes back to the first-run values, and saves them.
    virtual void ResetData() = 0;
    /// Removes the key, but leaves the object in memory.
    virtual void DeleteData() = 0;

protected:
    /// After every load and reset.
    virtual void OnLoadDataFinish() {}
};

} // namespace sorrelwick
