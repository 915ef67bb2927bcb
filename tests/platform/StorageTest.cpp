/*
 * Exercises storage by writing through one call and reading back through another, mostly in the
 * data folder of the current run. The fixture's Restart stands between some writes and reads, so
 * that what comes back must have outlasted the run. Settings and built-in resources also draw on a
 * packaged folder, which WritePackaged fills. Failures are brought about on purpose: a folder in a
 * file's place, a process killed in mid-write, damaged JSON.
 */
#include "platform/core/Random.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/BuiltInResources.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "platform/storage/PlayerPreferences.h"
#include "platform/storage/Settings.h"
#include "support/RunFixture.h"

#include <gmock/gmock.h>

#include <climits>
#include <csignal>
#include <set>

namespace sorrelwick::test {
namespace {

using namespace testing;
using namespace std::string_literals;

class Storage : public RunFixture {
protected:
    std::string Data(const std::string& name) { return DataFolder() + "/" + name; }
};

TEST_F(Storage, FilesKeepTheirBytesAndTellMissingFromUnreadable) {
    // The s suffix keeps the zero byte, at which a plain literal would end. Five odd bytes and
    // 200,000 letters make 200,005, so the copy has 200,006 after the append.
    const std::string bytes = "a\0\xFF\r\n"s + std::string(200'000, 'x');
    Files::WriteAtomically(Data("new/folder/file"), bytes);
    Files::CopyAtomically(Data("new/folder/file"), Data("copy"));
    Files::Append(Data("copy"), "!");
    EXPECT_EQ(Files::Read(Data("copy")), bytes + "!");
    EXPECT_EQ(Files::Size(Data("copy")), bytes.size() + 1);

    EXPECT_EQ(Files::ReadIfExists(Data("missing")), std::nullopt);
    // "new" exists but is a folder, so the read throws instead of answering nullopt as it does for
    // an absent name.
    EXPECT_THAT([&] { Files::ReadIfExists(Data("new")); }, ThrowsMessage<FileError>(HasSubstr(Data("new"))));
    EXPECT_THROW(Files::WriteAtomically(Data("new"), "a folder is in the way"), FileError);
    EXPECT_THAT(Files::List(DataFolder()), ElementsAre("copy", "new"));
    EXPECT_TRUE(Files::Remove(Data("new")));
    EXPECT_FALSE(Files::Remove(Data("new")));
}

TEST_F(Storage, AWriteThatIsCutShortLeavesTheOldFile) {
    Files::WriteAtomically(Data("save"), "old");
    // The temporary dies at the end of this statement without a Commit, so both its text and its
    // working file must go.
    AtomicFile(Data("save")).Write("dropped");
    EXPECT_THAT(Files::List(DataFolder()), ElementsAre("save"));

    const auto dieWhileWriting = [&] {
        AtomicFile file(Data("save"));
        file.Write("half of the new");
        std::raise(SIGKILL);
    };
    // The death test runs the lambda in a child process. SIGKILL lets no destructor run, so the
    // child's working file stays in the folder.
    EXPECT_EXIT(dieWhileWriting(), KilledBySignal(SIGKILL), "");
    EXPECT_EQ(Files::Read(Data("save")), "old");

    Files::WriteAtomically(Data("notes.tmp"), "the player's");
    AtomicFile living(Data("other"));
    // The four are save, notes.tmp, the working file of living and the one that the killed child
    // left.
    ASSERT_EQ(Files::List(DataFolder()).size(), 4u);
    // The sweep starts one folder higher and has to descend. It may take only the dead child's
    // file: notes.tmp is the player's, and living still needs its own for the Commit.
    AtomicFile::RemoveLeftovers(DataFolder() + "/..");
    living.Commit();
    EXPECT_THAT(Files::List(DataFolder()), ElementsAre("notes.tmp", "other", "save"));
}

TEST_F(Storage, PreferencesOutlastTheRunWithTheirTypes) {
    PlayerPreferences::SetInt("int", INT_MIN);
    PlayerPreferences::SetFloat("whole", 2);
    PlayerPreferences::SetFloat("tenth", 0.1f);
    PlayerPreferences::SetString("empty", "");
    PlayerPreferences::SetString("broken", "答\xFF");
    PlayerPreferences::SetInt("deleted", 1);
    PlayerPreferences::DeleteKey("deleted");
    Restart();

    EXPECT_EQ(PlayerPreferences::GetInt("int"), INT_MIN);
    EXPECT_EQ(PlayerPreferences::GetFloat("whole"), 2);
    EXPECT_EQ(PlayerPreferences::GetFloat("tenth"), 0.1f);
    EXPECT_EQ(PlayerPreferences::GetString("empty", "default"), "");
    EXPECT_EQ(PlayerPreferences::GetString("broken"), "答\uFFFD");
    // A float of 2 could be written just like an int, but it keeps its type, so GetInt gives the
    // default.
    EXPECT_EQ(PlayerPreferences::GetInt("whole", -1), -1);
    EXPECT_FALSE(PlayerPreferences::HasKey("deleted"));

    PlayerPreferences::DeleteAll();
    Restart();
    EXPECT_FALSE(PlayerPreferences::HasKey("int"));
}

TEST_F(Storage, DamagedPreferencesAreKeptAsideAndAFailedSaveSaysSo) {
    Files::WriteAtomically(Data("preferences.json"), R"({"level": 1)");
    PlayerPreferences::SetInt("level", 2);
    EXPECT_TRUE(PlayerPreferences::Save());
    EXPECT_EQ(Files::Read(Data("preferences.json.bad")), R"({"level": 1)");
    EXPECT_THAT(console.Take(LogType::Error), ElementsAre(HasSubstr("preferences.json is damaged")));

    Files::Remove(DataFolder());
    // With a file where the folder was, nothing can be created beneath that path, and the save has
    // to fail.
    Files::WriteAtomically(DataFolder(), "a file in the folder's place");
    PlayerPreferences::SetInt("level", 3);
    EXPECT_FALSE(PlayerPreferences::Save());
}

TEST_F(Storage, ThePlayersSettingsOverlayThePackagedOnesKeyByKey) {
    // 4294967297 is 2^32 + 1. Cut to 32 bits it would read as 1, so GetInt must throw instead.
    WritePackaged("settings.json", R"({"host": "a", "key": "secret", "big": 4294967297,
                                       "device": {"sims": 1, "rooted": false}, "list": [1, 2]})");
    Files::WriteAtomically(Data("settings.json"), R"({"host": "b", "device": {"sims": 2}, "list": [3]})");
    Settings::SetString("device.channel", "test");

    EXPECT_EQ(Settings::GetString("host"), "b");
    EXPECT_EQ(Settings::GetString("key"), "secret");
    // Objects merge member by member across the packaged file, the player's file and the value set
    // at run time, while a list is replaced whole.
    EXPECT_EQ(Settings::GetJson("device"), R"({"channel":"test","rooted":false,"sims":2})");
    EXPECT_EQ(Settings::GetJson("list"), "[3]");
    EXPECT_EQ(Settings::GetFloat("device.sims"), 2);
    EXPECT_FALSE(Settings::GetBool("device.rooted", true));
    // The host is a text, so the path cannot go on to a port, and the default is given.
    EXPECT_EQ(Settings::GetInt("host.port", 80), 80);

    // A default stands in for an absent key, not for a value of the wrong type. The message names
    // the key but keeps the value out, as it may be a secret.
    EXPECT_THAT([] { Settings::GetInt("key", 0); },
                ThrowsMessage<SettingsError>(AllOf(HasSubstr("\"key\""), Not(HasSubstr("secret")))));
    EXPECT_THROW(Settings::GetInt("big"), SettingsError);
    EXPECT_THAT([] { Settings::GetString("none"); },
                ThrowsMessage<SettingsError>(HasSubstr("\"none\" is missing")));
}

TEST_F(Storage, MalformedSettingsNameTheFileAndThePlace) {
    // Lines and columns count from 1: in the first case the 2 on the third line is the seventh
    // character.
    const std::pair<const char*, const char*> cases[] = {
        {"{\n  \"a\": \"secret\",\n  \"b\" 2\n}", ":3:7: malformed JSON"},
        {"{x}", ":1:2: malformed JSON"},
        {"", ":1:1: malformed JSON"},
        {"[]", ":1:1: expected a JSON object"},
    };
    for (const auto& [text, place] : cases) {
        Files::WriteAtomically(Data("settings.json"), text);
        EXPECT_THAT(&Settings::Load, ThrowsMessage<SettingsError>(Eq(Data("settings.json") + place)));
    }
}

TEST_F(Storage, BuiltInResourcesComeFromThePackagedFolder) {
    WritePackaged("Resources/UI/Root.prefab", "{}");
    EXPECT_EQ(BuiltInResources::Read("UI/Root.prefab"), "{}");
    EXPECT_EQ(BuiltInResources::Read("UI"), std::nullopt);
    EXPECT_EQ(Folders::ApplicationData() + "/assets", Folders::Packaged());
}

TEST_F(Storage, SeededRollsRepeatAndLeaveOutTheUpperBound) {
    const auto roll = [] {
        Random::Seed(7);
        std::vector<int> rolls;
        while (rolls.size() < 100)
            rolls.push_back(Random::Range(-1, 2));
        return rolls;
    };
    const std::vector<int> rolls = roll();
    EXPECT_EQ(roll(), rolls);
    // The set sorts the rolls and drops repeats, so it shows that -1 does occur and 2 does not.
    EXPECT_THAT(std::set(rolls.begin(), rolls.end()), ElementsAre(-1, 0, 1));
    EXPECT_EQ(Random::Range(5, 5), 5);
}

} // namespace
} // namespace sorrelwick::test
