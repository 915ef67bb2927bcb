/*
 * Brings the resources layer up in two stages. The smaller fixture registers the layer and offers
 * separate starts for assets, tables and audio. The larger one picks the asset folder, lets a
 * derived fixture register its types, and then runs those starts in that order.
 */
#include "support/resources/ContentFixture.h"

#include "platform/scene/SceneObject.h"
#include "platform/storage/Settings.h"
#include "resources/Assets.h"
#include "resources/RegisterResources.h"
#include "resources/audio/AudioMgr.h"
#include "resources/gametables/ConstTableConfig.h"
#include "resources/language/ILanguageManager.h"
#include "resources/table/ITableConfigManager.h"
#include "resources/table/TableConfigHelper.h"

namespace sorrelwick::test {

std::string ResourcesFixture::InitializeAssets() {
    // Shared with the callback, which may still fire after a wait that gave up; a plain local
    // would be gone by then.
    const auto error = std::make_shared<std::optional<std::string>>();
    Assets::Initialize([error](const std::string& text) { *error = text; });
    // An empty string means success, so the optional is what tells "no error" from "no answer
    // yet".
    return WaitUntil([&] { return error->has_value(); }) ? **error : "Initialize never completed.";
}

bool ResourcesFixture::InitTables() {
    FrameworkBoot::GetModule<ILanguageManager>().Init();
    FrameworkBoot::TableConfig().SetTableConfigHelper(std::make_unique<TableConfigHelper>());
    FrameworkBoot::TableConfig().InitLoad();
    return WaitUntil([] { return TableConfigHelper::ConfigDict() != nullptr; }, 1);
}

void ResourcesFixture::InitAudio() {
    IAudioManager& audio = FrameworkBoot::GetModule<IAudioManager>();
    audio.Init(SceneObject::Create("Boot"));
    audio.SetBgmEnable(true);
    audio.SetSoundEnable(true);
    audio.SetBgmVolume(1);
    audio.SetSoundVolume(1);
}

void ResourcesFixture::OnRunStarted() {
    KernelFixture::OnRunStarted();
    RegisterResources();
    Settings::Overlay(R"({"device": {"language": 40}})");
}

void ContentFixture::OnRunStarted() {
    UsePackagedFolder(AssetsFolder());
    ResourcesFixture::OnRunStarted();
    RegisterTypes();
    ASSERT_EQ(InitializeAssets(), "");
    // An ASSERT leaves just the function it stands in; this wrapper makes a failure in there end
    // the set-up here too.
    ASSERT_NO_FATAL_FAILURE(ReadAllTables());
    InitAudio();
    AudioMgr::ApplyAudioNames();
}

void ContentFixture::ReadAllTables() {
    ASSERT_TRUE(InitTables());
    ITableConfigManager& tables = FrameworkBoot::TableConfig();
    // Names in the config that have no registered category are left out of the load.
    TableNames registered;
    for (const auto& entry : TableConfigHelper::ConfigDict()->Entries())
        if (tables.GetCategory(entry.name))
            registered.push_back(entry.name);

    tables.SetHelperLoadTableTypes(registered, {}, {});
    tables.PreRead();
    tables.DelayRead();
    ASSERT_TRUE(tables.IsTablePreReadFinish());
    tables.GetCategory<ConstTableConfig, ConstTableConfigCategory>()->InitArrays();
}

} // namespace sorrelwick::test
