/*
 * Runs the configuration tables through start-up: pack their texts into an asset, ship it,
 * initialise, read the early tables at once and the delayed ones step by step, then query rows,
 * constants and language texts. The fixture keeps the plain texts in a map and the names of the
 * fired events in a list, so a test spoils a text, loads, and compares events and errors. Texts
 * and the encryption flag have to be set before the asset is built. Later tests cover the hot-fix
 * asset and downloaded updates that replace the shipped tables.
 */
#include "kernel/FrameworkException.h"
#include "kernel/crypto/EncryptHelper.h"
#include "kernel/event/IEventManager.h"
#include "kernel/record/FileBasedPrefs.h"
#include "platform/loop/FrameTime.h"
#include "platform/storage/Files.h"
#include "platform/storage/Settings.h"
#include "resources/Publication.h"
#include "resources/gametables/ConstTableConfig.h"
#include "resources/gametables/GameTables.h"
#include "resources/gametables/NameTableConfig.h"
#include "resources/gametables/SensorDataTableConfig.h"
#include "resources/language/ILanguageManager.h"
#include "resources/language/LanguageHelper.h"
#include "resources/table/HotfixTableConfigHelper.h"
#include "resources/table/ITableConfigManager.h"
#include "resources/table/TableConfigHelper.h"

namespace sorrelwick::test {
namespace {

using namespace testing;

const std::string Const = "ConstTableConfig", Language = "LanguageTableConfig", Name = "NameTableConfig",
                  Question = "QuestionTableConfig", Sensor = "SensorDataTableConfig",
                  Error = "ErrorTableConfig";

// A row type without a table in the asset, for the lookups of something unknown.
struct UnlistedTableConfig : ITableConfig {};

class Tables : public PublicationFixture {
protected:
    // Takes place for each run, also after Restart, so the list holds only the events of the
    // current run and the subscriptions are made anew.
    void OnRunStarted() override {
        PublicationFixture::OnRunStarted();
        events.clear();
        Hear<OnTableConfigInitLoadFinishedEventArgs>("init");
        Hear<OnTableConfigPreReadFinishEventArgs>("pre");
        Hear<OnTableConfigDelayReadFinishEventArgs>("delay");
        Hear<OnTableConfigLanguageConfigReadFinishEventArgs>("language");
        Hear<OnTableConfigLanguageRelatedConfigsReadFinishEventArgs>("related");
        // The table of the new language is read as an answer to the change event. For English the
        // name becomes LanguageTableConfig_english, which is the key used in texts.
        FrameworkBoot::Event().Subscribe<OnLanguageChangeEventArgs>(
            [](const OnLanguageChangeEventArgs& change) {
                Module().LanguageTableRead(LanguageHelper::FormatTableName(Language, change.lanPrefix));
            });
    }

    template <class Event>
    void Hear(const char* name) {
        FrameworkBoot::Event().Subscribe<Event>([this, name] { events.push_back(name); });
    }

    TableJsonConfig Asset() const {
        // Const and Language are left out of the early list on purpose: Load puts them in front of
        // it.
        TableJsonConfig asset{.PreLoadTableConfig = {Sensor}, .DelayLoadTableConfig = {Question, Name}};
        for (const auto& [name, text] : texts) {
            const std::string body = isEnciphered ? Encrypt::AesStr(text, Settings::GetString("tableAesKey"),
                                                                    Settings::GetString("tableAesIv"))
                                                  : text;
            // The offset depends on the length of the entry's name, 15 for NameTableConfig, so
            // renaming an entry to another length would also garble its text. The entries follow
            // the order of the map, which makes ConstTableConfig the first one; tests that spoil
            // entry 0 rely on that.
            asset.ConfigTextAssets.push_back({name, EncryptHelper::OffsetByte(body, name.size())});
        }
        return asset;
    }

    static std::string AssetPath(const std::string& suffix = "") {
        return "Assets/Res/AssetBundle/FileBundle/TableConfig/t" + suffix + ".asset";
    }

    void ShipAsset(const std::string& bytes, const std::string& suffix = "") {
        // The preference tells the reader whether the texts are enciphered, so it has to agree
        // with what Asset did. It is written before the assets start. The doubled braces are
        // literal ones for Format.
        WritePackaged("Resources/Preferences/Preferences_TableConfig.asset",
                      Format(R"({{"m_exportTableConfigFile": "t", "m_isEncryptConfigJson": {0}}})",
                             isEnciphered ? "true" : "false"));
        Start({{"tables", {{AssetPath(suffix), bytes}}}});
    }

    /// Goes through start-up as far as the first step of the delayed read.
    void Load() {
        ShipAsset(bundles::ToBytes(Asset()));
        ASSERT_TRUE(InitTables());
        // The early list from the asset has only the sensor table. Constants and language go
        // before it, so that they are read first.
        TableNames preLoad = Module().GetHelperPreLoadTypesStringArray();
        preLoad.insert(preLoad.begin(), {Const, Language});
        Module().SetHelperLoadTableTypes(preLoad, Module().GetHelperDelayLoadTypesStringArray(), {Sensor});
        Module().PreRead();
        // The pause is in milliseconds. The first delayed table, Question, is read within this
        // call, Name about 100 ms later, and the end of the phase is announced after a further
        // pause.
        Module().DelayRead(100);
    }

    static ITableConfigManager& Module() { return FrameworkBoot::TableConfig(); }
    static ILanguageManager& Languages() { return FrameworkBoot::GetModule<ILanguageManager>(); }

    bool isEnciphered = true;
    // One line is one row. The question text has leading blanks, CRLF line ends, an empty line,
    // falling ids, a null and a key in the wrong case, and all of that has to be read without an
    // error.
    std::map<std::string, std::string> texts{
        {Const, R"({"Id": 1, "Key": "Float_TipTime", "Value": "2.5"}
                   {"Id": 2, "Key": "Int_BlockCol", "Value": "3"})"},
        {Language, R"({"Id": 1, "Key": "Lan_Hello", "Value": "你好，{0}"}
                      {"Id": 2, "Key": "Lan_Empty", "Value": ""})"},
        {Language + "_english", R"({"Id": 1, "Key": "Lan_Hello", "Value": "Hello, {0}"}
                                   {"Id": 2, "Key": "Lan_LoadingTip1", "Value": "A tip"})"},
        {Sensor, R"({"Id": 1, "originName": "tap", "module": 4, "content_id": 5, "event_name": "click"})"},
        {Question,
         "  {\"Id\": 9, \"QuestionType\": 2, \"RightAnswer\": \"是\", \"WrongAnswer1\": null} \r\n\r\n"
         "{\"Id\": 3, \"rightanswer\": \"case counts\"}\n"},
        {Name, "{\"Id\": 7, \"Name\": \"小满\"}\n{\"Id\": 2, \"Name\": \"阿禾\"}"},
    };
    std::vector<std::string> events;
};

TEST_F(Tables, AreReadInTheirPhasesOnRealTime) {
    // Stops scaled time. The delayed read has to go on regardless, as it counts real time.
    FrameTime::SetScale(0);
    Load();
    EXPECT_TRUE(Module().IsTablePreReadFinish());
    EXPECT_THAT(Module().GetAll<QuestionTableConfig>(), SizeIs(2));
    EXPECT_THAT(NameTableConfigCategory::GetNames(), IsEmpty());
    // Past the first pause of 100 ms but short of the second: the names are there, while the
    // delayed phase isn't yet reported as finished.
    Wait(0.15);
    EXPECT_THAT(NameTableConfigCategory::GetNames(), ElementsAre("小满", "阿禾"));
    EXPECT_THAT(events, ElementsAre("init", "pre"));
    EXPECT_FALSE(Module().IsTableReadFinish());

    Wait(0.2);
    EXPECT_THAT(events, ElementsAre("init", "pre", "delay"));
    EXPECT_TRUE(Module().IsTableReadFinish());
    // Once all tables are read, their texts can no longer be fetched. Asking gives nothing and
    // logs an error.
    EXPECT_FALSE(TableConfigHelper::GetText(Name));
    EXPECT_THAT(Errors(), ElementsAre("ConfigDict is null"));
}

TEST_F(Tables, GiveTypedRowsInLineOrder) {
    isEnciphered = false;
    EXPECT_EQ(NameTableConfigCategory::GetTableConfig(1), nullptr);
    Load();
    Wait(0.5);

    // The first row is the first line, id 9, and not the lowest id, 3.
    const auto first = Module().GetOne<QuestionTableConfig>();
    EXPECT_EQ(first->Id, 9);
    EXPECT_EQ(first->QuestionType, QuestionType::Music);
    EXPECT_EQ(first->RightAnswer, "是");
    // The row spells the key rightanswer. Keys match by case, so the field keeps its empty
    // default.
    EXPECT_EQ(Module().Get<QuestionTableConfig>(3)->RightAnswer, "");
    EXPECT_EQ(Module().Get<QuestionTableConfig>(4), nullptr);
    EXPECT_EQ(NameTableConfigCategory::GetTableConfig(7)->Name, "小满");
    // A name that isn't found gives a substitute row once the table is loaded, unlike a question,
    // which gives null. Before loading, as tested above, a name gives null too.
    EXPECT_EQ(NameTableConfigCategory::GetTableConfig(99)->Name, "阿禾");
    const auto* sensors = Module().GetCategory<SensorDataTableConfig, SensorDataTableConfigCategory>();
    EXPECT_EQ(std::tuple(sensors->GetModuleID().at("tap"), sensors->GetContentID().at("tap"),
                         sensors->GetNameID().at("tap")),
              std::tuple(4, 5, "click"));

    EXPECT_THROW(Module().GetOne<ErrorTableConfig>(), FrameworkException);
    // For a type without a table TryGet gives null where Get throws.
    EXPECT_EQ(Module().TryGet<UnlistedTableConfig>(1), nullptr);
    EXPECT_THAT([] { Module().Get<UnlistedTableConfig>(1); },
                ThrowsMessage<FrameworkException>(StartsWith("ConfigComponent not found key: ")));
}

TEST_F(Tables, AnswerConstantsByEnumerationValue) {
    using Constants = ConstTableConfigCategory;
    Load();
    // The table has been read, but the lookup by enumeration value is filled only by InitArrays.
    // Until then the fallback 5 comes back instead of the 3 in the table.
    EXPECT_EQ(Constants::QueryInt(ConstType::Int_BlockCol, 5), 5);
    Module().GetCategory<ConstTableConfig, Constants>()->InitArrays();

    EXPECT_EQ(Constants::QueryInt(ConstType::Int_BlockCol, 5), 3);
    // The row exists, so the fallback 5 isn't used. Its text 2.5 is no whole number and gives 0.
    EXPECT_EQ(Constants::QueryInt(ConstType::Float_TipTime, 5), 0);
    EXPECT_EQ(Constants::QueryFloatFormConstType("Float_TipTime"), 2.5f);
    EXPECT_EQ(Constants::QueryString(ConstType::S_RemovePropTip, "none"), "none");
    EXPECT_ANY_THROW(Constants::QueryIntFromConstType("Int_Unknown"));
    // GetData logs a missing key, whereas the queries above fell back silently. That is why
    // exactly one error is expected.
    EXPECT_EQ(Constants::GetData(13), nullptr);
    EXPECT_THAT(Errors(), ElementsAre("Can't find key 13 in ConstConfig"));
}

// Question and Name belong to the delayed phase, Language and Sensor to the early one, and the
// event missing is that of the phase the bad table is in. A row can be valid JSON and still be
// refused, like null or a repeated id. The message quotes the line as it stands, hence two blanks
// before the repeated row, which itself starts with one.
TEST_F(Tables, ABadTableStopsItsPhaseAndSaysWhy) {
    const struct {
        std::string table, text, reason, missingEvent;
    } cases[] = {
        {Question, "{\"Id\": 1}\n {\"Id\": 1}", "parser json fail:  {\"Id\": 1} (Two rows", "delay"},
        {Name, "{\"Id\": \"one\"}", "parser json fail: {\"Id\": \"one\"} (", "delay"},
        {Name, "null", "parser json fail: null", "delay"},
        {Language, "{\"Id\": 1, \"Key\": \"k\"}\n{\"Id\": 2, \"Key\": \"k\"}", "the key 'k'", "pre"},
        {Sensor, "{\"Id\": 1, \"originName\": \"o\"}\n{\"Id\": 2, \"originName\": \"o\"}", "the key 'o'",
         "pre"},
    };
    for (const auto& [table, text, reason, missingEvent] : cases) {
        // The good text goes back at the end of the round, so each case has a single faulty table.
        const auto sound = std::exchange(texts[table], text);
        Restart();
        Load();
        Wait(1);
        EXPECT_THAT(Errors(), ElementsAre(AllOf(StartsWith(table), HasSubstr(reason))));
        EXPECT_THAT(events, Not(Contains(missingEvent))) << reason;
        texts[table] = sound;
    }
}

TEST_F(Tables, AWrongKeyIsReportedAndLeavesNoKeyBehind) {
    ShipAsset(bundles::ToBytes(Asset()));
    ASSERT_TRUE(InitTables());
    // The texts were enciphered with the former key, so reading Const now fails. ErrorTableConfig
    // isn't in the asset at all, which gives the second error.
    Settings::SetString("tableAesKey", "another key text!");
    Module().SetHelperLoadTableTypes({Const}, {Error}, {});
    Module().PreRead();
    Module().DelayRead();
    EXPECT_THAT(Errors(), ElementsAre(StartsWith(Const), HasSubstr("load config file fail, key: " + Error)));
    // After the reading the helper holds no key, even though a table failed, so enciphering
    // without giving one throws.
    EXPECT_THROW(EncryptHelper::Instance().AesStr("x"), CryptoError);
}

TEST_F(Tables, ABadAssetFiresNothing) {
    TableJsonConfig shortEntry = Asset(), repeated = Asset();
    // Entry 0 is ConstTableConfig. Its text is now too short to hold the header that comes before
    // the content.
    shortEntry.ConfigTextAssets[0].text = "sorrelwick!";
    repeated.ConfigTextAssets.push_back(repeated.ConfigTextAssets[0]);
    for (const auto& [bytes, reason] : {std::pair{bundles::ToBytes(shortEntry), "shorter than its header"},
                                        {bundles::ToBytes(repeated), "appears twice"},
                                        {bundles::ToBytes(Asset()).substr(0, 100), "ends early"}}) {
        Restart();
        ShipAsset(bytes);
        EXPECT_FALSE(InitTables());
        EXPECT_THAT(Errors(), ElementsAre(HasSubstr(reason)));
        // Even the first event is held back, because the whole asset is checked before it is
        // announced.
        EXPECT_THAT(events, IsEmpty());
    }
}

TEST_F(Tables, OtherLoadsDoNotDisturbTheDelayedRead) {
    Load();
    // Held across the reload to show that SingleLoad builds new rows and leaves one already handed
    // out readable with its old value.
    const auto held = Module().GetOne<ConstTableConfig>();
    Module().SingleLoad(Const);
    Languages().SwitchLanguage(LanguageHelper::English);
    Wait(1);

    // The single load adds no event of its own, and the language switch adds its two after the
    // delayed phase has finished.
    EXPECT_THAT(events, ElementsAre("init", "pre", "delay", "language", "related"));
    EXPECT_THAT(Errors(), IsEmpty());
    EXPECT_THAT(NameTableConfigCategory::GetNames(), SizeIs(2));
    EXPECT_NE(Module().GetOne<ConstTableConfig>(), held);
    EXPECT_EQ(held->Value, "2.5");
}

TEST_F(Tables, ShuttingDownEndsTheDelayedRead) {
    Load();
    // Name is still waiting for its pause at this moment. The wait is far longer than that pause,
    // so a read that survived the shutdown would show.
    FrameworkBoot::Shutdown();
    Wait(1);
    EXPECT_THAT(NameTableConfigCategory::GetNames(), IsEmpty());
}

TEST_F(Tables, TextsFollowTheLanguageWhichOutlastsTheRun) {
    // Without a matching text a key is answered with itself.
    EXPECT_EQ(Languages().GetValue("Lan_Hello"), "Lan_Hello");
    EXPECT_THAT(Languages().GetHowManyLanguageConfigHave(), ElementsAre("English"));
    Load();
    EXPECT_THAT(Languages().GetHowManyLanguageConfigHave(), ElementsAre("english", "English"));
    Wait(0.5);
    // Prefix and name are joined to Lan_Hello. Formatting that text without an argument throws,
    // because {0} has nothing to take.
    EXPECT_EQ(Languages().PrefixGetFormatValue("Lan", "Hello", 7), "你好，7");
    EXPECT_ANY_THROW(Languages().GetFormatValue("Lan_Hello"));
    // Three empty answers in a row: a key whose value is empty, the key NULL, and a tip from a
    // language table that has none.
    EXPECT_EQ(Languages().GetFormatValue("Lan_Empty", 1) + Languages().GetValue("NULL") +
                  Languages().GetOneRandomTip(),
              "");

    Languages().SwitchLanguage(LanguageHelper::Unknown);
    EXPECT_EQ(Languages().GetCurrentLanguage(), LanguageHelper::English);
    Wait(0.5);
    EXPECT_EQ(Languages().GetFormatValue("Lan_Hello", "you"), "Hello, you");
    EXPECT_EQ(Languages().GetOneRandomTip(), "A tip");
    // The English table has no Lan_Empty, so the key itself comes back. The former language's rows
    // are replaced and not merged.
    EXPECT_EQ(Languages().GetValue("Lan_Empty"), "Lan_Empty");

    // The chosen language lives in the saved preferences. It has to be written out before the
    // restart to be found by the next run.
    FileBasedPrefs::ManualySave();
    Restart();
    Load();
    Wait(0.5);
    EXPECT_EQ(Languages().GetValue("Lan_Hello"), "Hello, {0}");
    // English is already in use, and the two switches together end in a single language event.
    Languages().SwitchLanguage(LanguageHelper::English);
    Languages().SwitchLanguage(LanguageHelper::ChineseTraditional);
    Wait(0.5);
    EXPECT_EQ(Languages().GetValue("Lan_Hello"), "你好，{0}")
        << "a language without an entry takes the default";
    EXPECT_EQ(std::ranges::count(events, "language"), 1);
}

TEST(LanguageHelper, NamesLanguagesByNumber) {
    // Several numbers may share a name, as 6 and 40 do. The numbers just outside the range, -1 and
    // 43, give an empty name and no error.
    for (const auto& [number, identifier] : {std::pair{-1, ""},
                                             {6, "chinese"},
                                             {31, "serbocroatian"},
                                             {40, "chinese"},
                                             {41, "chinesetraditional"},
                                             {42, "english"},
                                             {43, ""}})
        EXPECT_EQ(LanguageHelper::GetLangugeIdentifier(number), identifier);
}

TEST_F(Tables, TheHotFixAssetHandsOutItsTexts) {
    ShipAsset(bundles::ToBytes(Asset()), "_hotfix");
    HotfixTableConfigHelper& hotfix = HotfixTableConfigHelper::Instance();
    // The asset is shipped but not loaded yet, so there is nothing to hand out and an error is
    // logged.
    EXPECT_FALSE(hotfix.GetText(Name));
    EXPECT_THAT(Errors(), ElementsAre("HotfixConfigDict is null"));

    bool isLoaded = false;
    hotfix.LoadHotfixTableConfig([&] { isLoaded = true; });
    ASSERT_TRUE(WaitUntil([&] { return isLoaded; }));
    EXPECT_EQ(hotfix.GetDecryptText(Name), texts[Name]);
    // GetText hands out the stored form, which is still enciphered; GetDecryptText gives the plain
    // one.
    EXPECT_NE(hotfix.GetText(Name).value(), texts[Name]);
    EXPECT_THAT(hotfix.DelayLoadTypeString(), ElementsAre(Question, Name));
    EXPECT_THROW(hotfix.GetDecryptText(Error), FrameworkException);
}

TEST_F(Tables, AnUpdateWithAnyFaultGivesWayWholeToTheShippedTables) {
    const auto shipped = texts;
    // Builds the bytes of an updated asset, spoiled in one way. The texts are put back only after
    // Asset has read them, so later calls pack the shipped tables again.
    const auto update = [&](const ActionOf<TableJsonConfig&>& spoil, const std::string& questions = "") {
        texts[Name] = R"({"Id": 1, "Name": "新人"})";
        texts[Question] += questions;
        TableJsonConfig asset = Asset();
        spoil(asset);
        texts = shipped;
        return bundles::ToBytes(asset);
    };
    const struct {
        std::string asset;
        std::string error;
    } cases[] = {
        {update({}), ""},
        {update({}).substr(0, 100), "ends early"},
        {update({}, "{oops"), "parser json fail: {oops"},
        {update([](auto& asset) { asset.ConfigTextAssets[0].text += "!"; }), "not Base64"},
        {update([](auto& asset) { asset.ConfigTextAssets[0].text = "short"; }), "shorter than its header"},
        {update([](auto& asset) { asset.ConfigTextAssets[0].name = "ConstTableConfiq"; }), "key: " + Const},
        {update([](auto& asset) { asset.DelayLoadTableConfig.push_back("Unknown"); }), "not found key"},
    };
    for (const auto& [asset, error] : cases) {
        SCOPED_TRACE(error);
        // Downloads outlast a start only if the package is no newer than the last one.
        ShipAsset(bundles::ToBytes(Asset()));
        // Lies in the data folder under the name of the shipped bundle and takes its place at the
        // next start, hence the restart after it.
        Files::WriteAtomically(DataFolder() + "/Bundles/tables", pack::MakeZip({{AssetPath(), asset}}));
        Restart();
        Load();
        Wait(0.5);
        // A reload after start-up has to use the same source, updated or shipped, as the first
        // read did.
        Module().SingleLoad(Name);

        EXPECT_THAT(events, ElementsAre("init", "pre", "delay"));
        // A fault in one table rejects the whole update: even where only Question or Const is
        // spoiled, the first name is the shipped one.
        EXPECT_EQ(NameTableConfigCategory::GetNames().at(0), error.empty() ? "新人" : "小满");
        if (error.empty())
            EXPECT_THAT(Errors(), IsEmpty());
        else
            EXPECT_THAT(Errors(), ElementsAre(AllOf(HasSubstr("shipped"), HasSubstr(error))));
    }
}

} // namespace
} // namespace sorrelwick::test
