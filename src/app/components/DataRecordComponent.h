/*
 * Gives the record module's interface again, with saving added. Reads go straight to the module,
 * while setters and deletions pass through Write, which can save after each change. The owner
 * calls Awake once, and OnModuleReady then applies the chosen store and the configuration.
 */
#pragma once

#include "app/components/ModuleComponent.h"
#include "kernel/event/EventArgs.h"
#include "kernel/record/IDataRecordManager.h"

namespace sorrelwick {

/// The player's records, reached as `AppBoot::DataRecord()`. Unlike the bare module it saves the object
/// records too, and saves by itself: on pause, loss of focus and quit, or after every write, as
/// `DataRecordConfig` says.
class DataRecordComponent final : public ModuleComponent<DataRecordComponent, IDataRecordManager>,
                                  public IDataRecordHelper {
public:
    static constexpr std::string_view ModuleName = "DataRecord";

    enum class DataRecordHelper { DefaultDataRecordHelper, FileBasedDataRecordHelper };

    // The store is only noted here and takes effect in OnModuleReady. LockSingleton constructs
    // without arguments, so an instance built that way is file based.
    explicit DataRecordComponent(DataRecordHelper store = DataRecordHelper::FileBasedDataRecordHelper)
        : m_store(store) {}

    // Writes made through this reference, or through the arrow operator, bypass Write and so never
    // trigger the save after each change.
    IDataRecordManager& GetDataRecordManager() const { return Module(); }

    bool Load() override { return Module().Load(); }
    bool Save() override;

    bool HasKey(std::string_view key) override { return Module().HasKey(key); }
    bool GetBool(std::string_view key, bool other = false) override { return Module().GetBool(key, other); }
    int GetInt(std::string_view key, int other = 0) override { return Module().GetInt(key, other); }
    float GetFloat(std::string_view key, float other = 0) override { return Module().GetFloat(key, other); }
    std::optional<std::string> FindString(std::string_view key) override { return Module().FindString(key); }

    void SetBool(std::string_view key, bool value) override { Write(&Store::SetBool, key, value); }
    void SetInt(std::string_view key, int value) override { Write(&Store::SetInt, key, value); }
    void SetFloat(std::string_view key, float value) override { Write(&Store::SetFloat, key, value); }
    void SetString(std::string_view key, std::string_view value) override {
        Write(&Store::SetString, key, value);
    }
    void DeleteKey(std::string_view key) override { Write(&Store::DeleteKey, key); }
    void DeleteAll() override { Write(&Store::DeleteAll); }

private:
    using Store = IDataRecordHelper;

    // Calls the given operation on the module and then saves if so configured. SetBool(key, true)
    // becomes Module().SetBool(key, true), followed by Save() when m_isSaveEachTime is set. The
    // pointer names the interface's virtual method, so the call lands in the module and does not
    // come back here.
    template <class Method, class... Args>
    void Write(Method method, Args... args) {
        (Module().*method)(args...);
        if (m_isSaveEachTime)
            Save();
    }

    void OnModuleReady() override;
    void OnPause(const BoolEventArgs& paused);
    void OnFocus(const BoolEventArgs& focused);
    void OnQuit();

    DataRecordHelper m_store;
    // Copied from DataRecordConfig once, in OnModuleReady; a later change there does not reach it.
    bool m_isSaveEachTime = false;
};

} // namespace sorrelwick
