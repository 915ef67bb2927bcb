#pragma once

#include "kernel/record/IDataRecordHelper.h"

namespace sorrelwick {

/// Keeps records in the player preferences, where a bool is the integer 1 or 0. `DeleteAll` also removes the
/// keys that others have written there.
class DefaultDataRecordHelper final : public IDataRecordHelper {
public:
    bool Load() override;
    bool Save() override;

    bool HasKey(std::string_view name) override;
    void DeleteKey(std::string_view name) override;
    void DeleteAll() override;

    bool GetBool(std::string_view name, bool defaultValue) override;
    int GetInt(std::string_view name, int defaultValue) override;
    float GetFloat(std::string_view name, float defaultValue) override;
    std::optional<std::string> FindString(std::string_view name) override;

    void SetBool(std::string_view name, bool value) override;
    void SetInt(std::string_view name, int value) override;
    void SetFloat(std::string_view name, float value) override;
    void SetString(std::string_view name, std::string_view value) override;
};

} // namespace sorrelwick
