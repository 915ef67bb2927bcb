#pragma once

#include "kernel/json/JsonHelper.h"
#include "kernel/log/Log.h"
#include "kernel/record/AObjectDataRecord.h"
#include "kernel/record/IDataRecordManager.h"

namespace sorrelwick {

/// Base of a data class, which hides the hooks it needs. It also names the key it is saved under:
///
///     static constexpr std::string_view FullName = "Sorrelwick.App.CoreData";
struct IObjectDataRecord {
    /// Fills in the first-run values.
    void InitializeData() {}
    /// After every load and reset.
    void OnLoadDataFinish() {}
};

/// The record of a data class that `JsonHelper` can read and write.
template <std::derived_from<IObjectDataRecord> T>
class ObjectDataRecord : public AObjectDataRecord {
public:
    ObjectDataRecord() = default;
    /// The alias is added to the key, to keep several records of one class apart.
    explicit ObjectDataRecord(std::string alias) : m_alias(std::move(alias)) {}

    T& Data() { return m_data; }
    const T& Data() const { return m_data; }

    void SetAliasKeyname(std::string alias) { m_alias = std::move(alias); }
    std::string KeyName() const override { return std::string(T::FullName) + m_alias; }
    const std::type_info& DataType() const override { return typeid(T); }

    /// A stored text that cannot be read is logged and kept under the key followed by ".bad", where the next
    /// damage of this record replaces it, and the record starts afresh.
    void LoadData() override {
        if (std::optional<T> stored = ReadStored()) {
            m_data = std::move(*stored);
        } else {
            StartAfresh();
            SaveData();
        }
        FinishLoading();
    }

    void SaveData() override { Store().SetObject(KeyName(), m_data); }

    void ResetData() override {
        StartAfresh();
        FinishLoading();
        SaveData();
    }

    void DeleteData() override { Store().DeleteKey(KeyName()); }

private:
    static IDataRecordManager& Store() { return FrameworkBoot::DataRecord(); }

    std::optional<T> ReadStored() const {
        const std::string key = KeyName();
        if (!Store().HasKey(key))
            return std::nullopt;
        std::string failure = "it holds no object";
        try {
            if (std::optional<T> stored = Store().template GetObject<T>(key))
                return stored;
        } catch (const JsonError& error) {
            failure = error.what();
        }
        SetDamagedAside(key, failure);
        return std::nullopt;
    }

    /// What could not be read may still be the player's only copy of it. The copy reaches the disk with the
    /// next save, together with the fresh record that takes its place.
    static void SetDamagedAside(const std::string& key, const std::string& failure) {
        const std::string text = Store().GetString(key);
        if (text.empty()) {
            Log::Error("Record '{0}' is empty.", key);
        } else {
            Store().SetString(key + ".bad", text);
            Log::Error("Record '{0}' is malformed, and is kept as '{0}.bad': {1}", key, failure);
        }
    }

    void StartAfresh() {
        m_data = T();
        m_data.InitializeData();
    }

    void FinishLoading() {
        m_data.OnLoadDataFinish();
        OnLoadDataFinish();
    }

    std::string m_alias;
    T m_data{};
};

} // namespace sorrelwick
