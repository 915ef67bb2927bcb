/*
 * Exercises the app's components in a running app: how the registry finds and refuses them, when
 * records and settings reach the disk, and what the table, pool and scene parts do with odd input.
 * Tests that need the app up bring it there with Launch() or WaitAtConsent(), then act through
 * AppBoot and check stored values or console messages. Restart() separates two runs where a value
 * has to last. The final test runs on RunFixture and registers the app types itself.
 */
#include "app/AppFixture.h"
#include "app/AppTypes.h"
#include "app/components/AudioComponent.h"
#include "app/components/DataRecordComponent.h"
#include "app/components/GameObjectPoolComponent.h"
#include "app/components/ServiceComponents.h"
#include "app/data/AppData.h"
#include "app/data/CoreData.h"
#include "kernel/record/FileBasedPrefs.h"
#include "platform/pool/PoolGroup.h"
#include "resources/gametables/ConstTableConfig.h"
#include "resources/gametables/GuideTableConfig.h"
#include "resources/language/LanguageHelper.h"
#include "resources/language/LanguageTableConfig.h"
#include "resources/table/ITableConfigManager.h"
#include "resources/table/TableConfigEventArgs.h"

namespace sorrelwick::test {
namespace {

using Components = AppFixture;

TEST_F(Components, AreRegisteredOnceAndFoundByExactClassOrName) {
    Launch();
    EventComponent* events = ComponentBoot::GetComponent<EventComponent>();
    ASSERT_NE(events, nullptr);
    EXPECT_EQ(ComponentBoot::GetComponent("EventComponent"), events);
    EXPECT_EQ(ComponentBoot::GetComponent("Sorrelwick.App.EventComponent"), events);
    EXPECT_EQ(ComponentBoot::GetComponent<FrameworkComponent>(), nullptr);

    // Awake() on a second EventComponent tries to register the type again. That and the null
    // registration are refused with a logged error, not an exception.
    EventComponent().Awake();
    ComponentBoot::RegisterComponent(nullptr);
    EXPECT_THAT(console.Take(LogType::Error),
                ElementsAre("Framework component type 'Sorrelwick.App.EventComponent' is already exist.",
                            "Framework component is invalid."));

    // Once a second instance has woken, the singleton lock gives null, yet AppBoot::Event() still
    // leads to the first instance's module.
    EXPECT_EQ(EventComponent::LockSingleton(), nullptr);
    EXPECT_THAT(console.Take(LogType::Exception), ElementsAre(HasSubstr("dirty singleton")));
    EXPECT_EQ(&AppBoot::Event(), &events->Module());
}

TEST_F(Components, OneWithoutItsModuleSaysSoAndIsUnusable) {
    Log::EnableLog(LogFilter::logError);
    // Nothing has launched the app here. The lock still hands out a component: the missing module
    // shows as a logged error, then as a throw when -> is used.
    const ReviewComponent& review = *ReviewComponent::LockSingleton();
    EXPECT_THAT(console.Take(LogType::Error), Contains("Review manager is invalid."));
    EXPECT_THROW(review->IsTaptapInstalled(), std::runtime_error);
}

TEST_F(Components, AShutdownWithoutQuittingDoesNotBringTheStartUpObjectBack) {
    WaitAtConsent();
    for (int i = 0; i < 2; ++i) {
        ComponentBoot::Shutdown(ShutdownType::None);
        Step();
        EXPECT_EQ(AppBoot::Existing(), nullptr);
    }
    EXPECT_EQ(ComponentBoot::GetComponent<TimerComponent>(), nullptr);
    EXPECT_FALSE(App().IsQuitting());
}

TEST_F(Components, RecordsReachTheDiskOnPauseAndLossOfFocusOnly) {
    const std::pair<Action, bool> cases[] = {
        {[this] { Step(); }, false},
        {[this] { App().SetPaused(true); }, true},
        {[this] { App().SetPaused(false); }, false},
        {[this] { App().SetFocused(false); }, true},
        {[this] { App().SetFocused(true); }, false},
    };
    WaitAtConsent();
    int value = 0;
    // The value rises with each case, so a save shows as a changed file: losing focus in case 4
    // writes 4, while the 3 set in case 3 must not reach the disk on resuming. The file is read
    // before SetInt(), so a save made by SetInt() itself would be caught too.
    for (const auto& [happen, saves] : cases) {
        const std::string before = FileBasedPrefs::GetSaveFileAsJson();
        AppBoot::DataRecord().SetInt("value", ++value);
        happen();
        EXPECT_EQ(FileBasedPrefs::GetSaveFileAsJson() != before, saves) << "case " << value;
    }
}

TEST_F(Components, SoundSettingsLastAcrossRunsUnlessTheyAreTemporary) {
    Launch();
    EXPECT_TRUE(player.Saved<bool>("Audio_IsBgmEnable"));
    EXPECT_EQ(player.Saved<float>("Audio_SoundVolume"), 1);
    AppBoot::Audio().SetIsSoundEnable(false);
    AppBoot::Audio().SetBgmVolume(0.25f);
    // The temporary switch changes what IsBgmEnable() answers in this run but is not stored, so
    // the next run finds the music on again.
    AppBoot::Audio().SetIsBgmEnableTemp(false);
    EXPECT_FALSE(AppBoot::Audio().IsBgmEnable());

    Restart();
    Launch();
    const AudioComponent& audio = AppBoot::Audio();
    EXPECT_TRUE(audio.IsBgmEnable());
    EXPECT_FALSE(audio.IsSoundEnable());
    EXPECT_EQ(audio.BgmVolume(), 0.25f);
    EXPECT_EQ(audio.SoundVolume(), 1);
}

TEST_F(Components, TheRegistrationDateIsThatOfTheFirstLogin) {
    for (int run = 0; run < 2; ++run) {
        WaitAtConsent();
        EXPECT_EQ(player.Saved<std::string>("dataanalyze_register"), "2026年3月2日");
        SkipWallClock(24 * 3600);
        Restart();
    }
}

TEST_F(Components, ALanguageChangeReadsTheTablesAgain) {
    WaitAtConsent();
    bool isRead = false;
    AppBoot::Event().Subscribe<OnTableConfigLanguageRelatedConfigsReadFinishEventArgs>(
        [&] { isRead = true; });
    AppBoot::Language().SwitchLanguage(LanguageHelper::English);
    EXPECT_TRUE(WaitUntil([&] { return isRead; }));
}

TEST_F(Components, AListedTableWithoutAClassIsSkipped) {
    UseSettings(R"({"startUp": {"scriptHotFixMode": true}})");
    // Hot fix mode holds the start before the tables are loaded, which leaves time to swap the
    // registered table classes and then enter the loading step by hand.
    Wait(2);
    AttributeManager::ResetInstance()
        .Add<TableConfigAttribute, ConstTableConfigCategory, LanguageTableConfigCategory,
             GuideTableConfigCategory>();

    AppBoot::ProcedureLoadTableConfigOnEnter();
    EXPECT_TRUE(WaitUntil([] { return AppBoot::TableConfig().IsTableReadFinish(); }));
    EXPECT_THAT(console.Take(LogType::Error), Contains(HasSubstr("unknown table 'QuestionTableConfig'")));
}

TEST_F(Components, APoolGroupIsMadeOnceAndAdoptsAnObjectOfItsName) {
    WaitAtConsent();
    const PoolGroup& group = AppBoot::Pool().AutoInitNewPoolGroup("Coins");
    EXPECT_EQ(&AppBoot::Pool().AutoInitNewPoolGroup("Coins"), &group);
    EXPECT_EQ(group.Root().Path(), "[SORREL WICK]/PoolRoot/Coins");

    // The scene object exists before the group is asked for, and the group takes it as its root
    // instead of making another.
    const SceneObject& stars = SceneObject::Create("Stars");
    EXPECT_EQ(&AppBoot::Pool().AutoInitNewPoolGroup("Stars").Root(), &stars);
}

TEST_F(Components, SceneNamesComeFromPaths) {
    // One ".scene" is cut from the end, so "a.scene.scene" gives "a.scene". A name that is nothing
    // but the extension is kept, and a path with nothing after its last slash gives no value.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"Assets/Scenes/Main.scene", "Main"}, {"Main", "Main"},   {"a.scene.scene", "a.scene"},
        {"Scenes/.scene", ".scene"},          {"", std::nullopt}, {"Scenes/", std::nullopt}};
    for (const auto& [path, name] : cases)
        EXPECT_EQ(SceneComponent::GetSceneName(path), name) << path;
}

using RecordsAlone = RunFixture;

TEST_F(RecordsAlone, SaveEachTimeWritesTheObjectRecordsWithEveryValue) {
    WritePackaged("Resources/Preferences/Preferences_DataRecord.asset",
                  R"({"m_isEncryptRecord": false, "m_isSaveEachTime": true})");
    DataRecordComponent& records = AppBoot::DataRecord();
    RegisterAppTypes();
    AppData::LoadAppDatas();

    // The money is assigned before SetInt() and looked for after it: saving one plain record must
    // carry the object records to the disk as well.
    AppData::CoreData().Data().playerMoney = 4321;
    records.SetInt("level", 7);
    EXPECT_THAT(FileBasedPrefs::GetSaveFileAsJson(), ::testing::AllOf(HasSubstr("4321"), HasSubstr("level")));
    records.DeleteKey("level");
    EXPECT_THAT(FileBasedPrefs::GetSaveFileAsJson(), Not(HasSubstr("level")));
}

} // namespace
} // namespace sorrelwick::test
