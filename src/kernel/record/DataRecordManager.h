/*
 * Puts one replaceable storage helper behind the data-record interface, so that callers do not
 * depend on where records are kept. Calls with a key go through `HelperFor`, which checks the
 * name, and the rest go straight to `Helper`. `SetDataRecordHelper` must come before any of them,
 * because both throw while there is no helper.
 */
#pragma once

#include "kernel/record/IDataRecordManager.h"

namespace sorrelwick {

/// Forwards to its helper. An empty name is logged and then used, and nothing is saved on shutdown.
class DataRecordManager final : public SorrelWickFrameworkModule, public IDataRecordManager {
public:
    int Priority() const override { return 70; }

    void SetDataRecordHelper(std::unique_ptr<IDataRecordHelper> settingHelper) override;

    bool Load() override { return Helper().Load(); }
    bool Save() override { return Helper().Save(); }

    bool HasKey(std::string_view name) override { return HelperFor(name).HasKey(name); }
    void DeleteKey(std::string_view name) override { HelperFor(name).DeleteKey(name); }
    void DeleteAll() override { Helper().DeleteAll(); }

    bool GetBool(std::string_view name, bool other) override { return HelperFor(name).GetBool(name, other); }
    int GetInt(std::string_view name, int other) override { return HelperFor(name).GetInt(name, other); }
    float GetFloat(std::string_view name, float other) override {
        return HelperFor(name).GetFloat(name, other);
    }
    // Takes no default: an empty optional says there is no text, which keeps that apart from a
    // stored empty text.
    std::optional<std::string> FindString(std::string_view name) override {
        return HelperFor(name).FindString(name);
    }

    void SetBool(std::string_view name, bool value) override { HelperFor(name).SetBool(name, value); }
    void SetInt(std::string_view name, int value) override { HelperFor(name).SetInt(name, value); }
    void SetFloat(std::string_view name, float value) override { HelperFor(name).SetFloat(name, value); }
    void SetString(std::string_view name, std::string_view value) override {
        HelperFor(name).SetString(name, value);
    }

private:
    IDataRecordHelper& Helper() const;
    IDataRecordHelper& HelperFor(std::string_view name) const;

    // Owned here, and null until `SetDataRecordHelper`; setting another destroys the one before.
    std::unique_ptr<IDataRecordHelper> m_helper;
};

} // namespace sorrelwick
