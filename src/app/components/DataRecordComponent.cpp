/*
 * Chooses the store behind the records and saves them when the app is paused, loses focus or
 * quits. OnModuleReady reads the configuration, installs the store's helper and, if automatic
 * saving is on, subscribes to the application events. Every handler ends in Save, which covers
 * both object records and the module.
 */
#include "app/components/DataRecordComponent.h"

#include "kernel/record/AppDataHelper.h"
#include "kernel/record/DataRecordConfig.h"
#include "kernel/record/DefaultDataRecordHelper.h"
#include "kernel/record/FileBasedDataRecordHelper.h"
#include "kernel/record/FileBasedPrefs.h"
#include "kernel/singleton/UniUpdater.h"

namespace sorrelwick {

bool DataRecordComponent::Save() {
    AppDataHelper::Instance().SaveDatas();
    // The result is the module's alone; it says nothing about the object records.
    return Module().Save();
}

void DataRecordComponent::OnModuleReady() {
    m_isSaveEachTime = DataRecordConfig::S_IsSaveEachTime();

    if (m_store == DataRecordHelper::FileBasedDataRecordHelper) {
        // Encryption is set before the helper exists, so the setting already holds when the helper
        // is made.
        FileBasedPrefs::SetIsEncrypt(DataRecordConfig::S_IsEncryptRecord());
        Module().SetDataRecordHelper(std::make_unique<FileBasedDataRecordHelper>());
    } else {
        Module().SetDataRecordHelper(std::make_unique<DefaultDataRecordHelper>());
    }

    if (DataRecordConfig::S_IsAutoSave()) {
        UniUpdater& relay = UniUpdater::Instance();
        relay.Uni_OnApplicationPause += {this, &DataRecordComponent::OnPause};
        relay.Uni_OnApplicationFocus += {this, &DataRecordComponent::OnFocus};
        relay.Uni_OnApplicationQuit += {this, &DataRecordComponent::OnQuit};
    }
}

void DataRecordComponent::OnPause(const BoolEventArgs& paused) {
    if (paused.isTrue)
        Save();
}

void DataRecordComponent::OnFocus(const BoolEventArgs& focused) {
    // Saves when focus is lost, not when it returns. Going to the background can raise both this
    // and the pause event, and then it saves twice.
    if (!focused.isTrue)
        Save();
}

void DataRecordComponent::OnQuit() {
    Save();
    // After the last save the handlers are removed, so a late pause or focus event causes no
    // further one.
    UniUpdater& relay = UniUpdater::Instance();
    relay.Uni_OnApplicationPause -= {this, &DataRecordComponent::OnPause};
    relay.Uni_OnApplicationFocus -= {this, &DataRecordComponent::OnFocus};
    relay.Uni_OnApplicationQuit -= {this, &DataRecordComponent::OnQuit};
}

} // namespace sorrelwick
