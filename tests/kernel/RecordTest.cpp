/*
 * Checks the data records: single values and objects in a store that is backed by a save file or
 * by the platform preferences, and object records that controllers load, save and reset through
 * that store. Restart stands for a new run of the program, so what is found after it must have
 * been saved. Purse and its controller count their loads, which shows whether a record was read
 * back or made afresh.
 */
#include "kernel/record/AppDataHelper.h"
#include "kernel/record/DataRecordConfig.h"
#include "kernel/record/DefaultDataRecordHelper.h"
#include "kernel/record/FileBasedDataRecordHelper.h"
#include "kernel/record/ObjectDataRecord.h"
#include "platform/storage/Files.h"
#include "platform/storage/PlayerPreferences.h"
#include "support/kernel/KernelFixture.h"

#include <gmock/gmock.h>

namespace sorrelwick::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

struct Purse : IObjectDataRecord {
    static constexpr std::string_view FullName = "Sorrelwick.Test.Purse";

    // Differs from the member's own 0, which shows whether a new record went through this step.
    void InitializeData() { coins = 10; }
    void OnLoadDataFinish() { ++loads; }

    int coins = 0;
    int loads = 0;
};
BOOST_DESCRIBE_STRUCT(Purse, (), (coins, loads))

struct PurseController final : ObjectDataRecord<Purse> {
    // Reads a count that Purse has already raised, so the record's own hook must run before the
    // controller's.
    void OnLoadDataFinish() override { loadsSeen = Data().loads; }
    int loadsSeen = 0;
};

struct Records : KernelFixture {
    static IDataRecordManager& Store() { return FrameworkBoot::DataRecord(); }
    // Lasts for the current run only, because a new run starts with the file store again.
    static void UsePreferences() { Store().SetDataRecordHelper(std::make_unique<DefaultDataRecordHelper>()); }

    // The controller must be registered before LoadDatas, which otherwise would not know of it.
    static PurseController& LoadPurse() {
        AttributeManager::Instance().Add<AppDataAttribute, PurseController>();
        AppDataHelper::Instance().LoadDatas();
        return *AppDataHelper::GetController<Purse, PurseController>();
    }

    void OnRunStarted() override {
        KernelFixture::OnRunStarted();
        Store().SetDataRecordHelper(std::make_unique<FileBasedDataRecordHelper>());
    }
};

TEST_F(Records, SurviveARestartInEitherStore) {
    // The empty action keeps the file store of the fixture; the second round uses the preferences
    // and must find nothing of the first.
    for (const Action& chooseStore : {Action(), Action(&UsePreferences)}) {
        chooseStore();
        EXPECT_EQ(Store().GetObject<Purse>("purse"), std::nullopt);
        EXPECT_EQ(Store().GetObject("purse", Purse{.coins = 1}).coins, 1);
        Store().SetBool("flag", true);
        Store().SetFloat("volume", 0.3f);
        Store().SetString("empty", "");
        Store().SetObject("purse", Purse{.coins = 7});
        ASSERT_TRUE(Store().Save());

        Restart();
        chooseStore();
        EXPECT_TRUE(Store().GetBool("flag"));
        EXPECT_EQ(Store().GetFloat("volume"), 0.3f);
        // A saved empty text is a value, so the default is not used. A float under the same name
        // is no text, so there it is.
        EXPECT_EQ(Store().GetString("empty", "default"), "");
        EXPECT_EQ(Store().GetString("volume", "default"), "default");
        EXPECT_EQ(Store().GetObject("purse", Purse()).coins, 7);
    }
}

TEST_F(Records, OnlyThePreferencesShareBoolsWithIntegersAndKeysWithOthers) {
    Store().SetInt("n", 5);
    // The file store keeps a list for each type, so an integer is not found as a bool. The
    // preferences share one entry, where 5 reads as true.
    EXPECT_FALSE(Store().GetBool("n"));

    UsePreferences();
    Store().SetInt("n", 5);
    EXPECT_TRUE(Store().GetBool("n"));
    // Written past the store, yet DeleteAll removes it too, because it clears the preferences as a
    // whole.
    PlayerPreferences::SetInt("foreign", 1);
    Store().DeleteAll();
    EXPECT_FALSE(PlayerPreferences::HasKey("foreign"));
}

TEST_F(Records, AFailedSaveAnswersFalse) {
    Files::Remove(DataFolder());
    // A file in place of the folder keeps anything from being written below it.
    Files::WriteAtomically(DataFolder(), "a file where the folder should be");
    EXPECT_FALSE(Store().Save());
}

TEST_F(Records, AnEmptyNameIsLoggedAndThenUsed) {
    Store().SetInt("", 3);
    EXPECT_THAT(console.Take(LogType::Error), ElementsAre("Setting name is invalid."));
    EXPECT_EQ(Store().GetInt(""), 3);
}

TEST_F(Records, TheirConfigComesFromItsAssetOrElseTheDefaults) {
    EXPECT_TRUE(DataRecordConfig::S_IsEncryptRecord());
    EXPECT_FALSE(DataRecordConfig::S_IsSaveEachTime());
    // One message for two reads: the defaults are kept once the asset was not found.
    EXPECT_THAT(console.Take(LogType::Error), ElementsAre("Not Find DataRecord Config File."));

    WritePackaged("Resources/Preferences/Preferences_DataRecord.asset", R"({"m_isSaveEachTime": true})");
    // Drops the kept defaults, so that the next read looks for the asset.
    DataRecordConfig::Unload();
    EXPECT_TRUE(DataRecordConfig::S_IsSaveEachTime());
}

using ObjectRecords = Records;

TEST_F(ObjectRecords, StartWithFirstRunValuesAndComeBackAsSaved) {
    PurseController& first = LoadPurse();
    // Stored before the load hook ran, hence 0 loads here and 1 in the controller.
    EXPECT_EQ(Store().GetString("Sorrelwick.Test.Purse"), R"({"coins":10,"loads":0})");
    EXPECT_EQ(first.loadsSeen, 1);
    first.Data().coins = 25;
    // SaveDatas hands the records to the store, and Save then writes the store out.
    AppDataHelper::Instance().SaveDatas();
    Store().Save();

    Restart();
    const PurseController& second = LoadPurse();
    EXPECT_EQ(second.Data().coins, 25);
    EXPECT_EQ(second.loadsSeen, 2);

    AppDataHelper::Instance().DeleteDatas();
    EXPECT_FALSE(Store().HasKey(Purse::FullName));
    // Deleting removes what is stored and leaves the data in memory as it was.
    EXPECT_EQ(second.Data().coins, 25);
    AppDataHelper::Instance().ResetDatas();
    // Unlike the first load, a reset stores the record after the load hook, so loads is 1.
    EXPECT_EQ(Store().GetString(Purse::FullName), R"({"coins":10,"loads":1})");
    EXPECT_EQ((AppDataHelper::GetController<int, PurseController>()), nullptr);
}

TEST_F(ObjectRecords, ThatCannotBeReadAreLoggedKeptBesideAndStartAfresh) {
    const std::string copy = std::string(Purse::FullName) + ".bad";
    for (const std::string stored : {"", "null", "{broken", R"({"loads":5,"coins":[]})"}) {
        SCOPED_TRACE(stored);
        Store().SetString(Purse::FullName, stored);
        // The last of these texts may be half read before it fails at coins. Its 5 loads must not
        // survive, so the count starts again at 1.
        EXPECT_EQ(LoadPurse().loadsSeen, 1);
        EXPECT_EQ(Store().GetString(Purse::FullName), R"({"coins":10,"loads":0})");
        EXPECT_EQ(Store().FindString(copy), stored.empty() ? std::nullopt : std::optional(stored))
            << "an empty text keeps nothing, and each damage replaces the copy of the last";
        // The message names the copy, or the record itself if there was nothing to copy.
        EXPECT_THAT(console.Take(LogType::Error),
                    ElementsAre(HasSubstr(stored.empty() ? std::string(Purse::FullName) : copy)));
    }

    Store().Save();
    Restart();
    EXPECT_EQ(Store().GetString(copy), R"({"loads":5,"coins":[]})");
    EXPECT_EQ(LoadPurse().loadsSeen, 1) << "the fresh record was saved with the copy";
}

TEST_F(ObjectRecords, WithAnAliasHaveTheirOwnKeyAndNeedNoLoadToSave) {
    // The alias is added to the end of FullName to form the key.
    ObjectDataRecord<Purse> spare("Spare");
    spare.SaveData();
    EXPECT_TRUE(Store().HasKey("Sorrelwick.Test.PurseSpare"));
    EXPECT_FALSE(Store().HasKey(Purse::FullName));
}

} // namespace
} // namespace sorrelwick::test
