/*
 * Checks the save file behind FileBasedPrefs: its exact bytes, its four typed lists, and what is
 * left after damage, failed writes or a killed process. Prefs keeps its values in memory, and
 * Restart makes it read the disk again, so the tests prepare files directly, call Prefs and then
 * look at the file, its ".bad" copy and the console. Two listeners on scene objects show when
 * saving happens by itself.
 */
#include "kernel/crypto/EncryptHelper.h"
#include "kernel/record/FileBasedPrefs.h"
#include "kernel/record/FileBasedPrefsQuitListener.h"
#include "kernel/record/FileBasedPrefsSaveFileModel.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Files.h"
#include "platform/storage/Settings.h"
#include "support/kernel/KernelFixture.h"

#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace sorrelwick::test {
namespace {

using ::testing::ElementsAre;
using ::testing::SizeIs;
using ::testing::StartsWith;
using Prefs = FileBasedPrefs;

// The key "n" appears in three lists, and the text entry has a non-ASCII key with an empty value.
// Member order and the lack of spaces count, since files are compared byte for byte.
constexpr std::string_view SampleJson =
    R"({"StringData":[{"Key":"名","Value":""}],"IntData":[{"Key":"n","Value":-3}],)"
    R"("FloatData":[{"Key":"n","Value":0.1}],"BoolData":[{"Key":"n","Value":true}]})";

/// `SampleJson` from `openssl enc -aes-128-cbc -a -A`, with the bytes of "CXVPBNRHYMVSDDM1" as the key and
/// those of "BW9YDGDHDMVSNTEZ" as the IV.
constexpr std::string_view SampleCipher =
    "BroS1/MWRj41ZxS9udv+pwyyufTv9DdpIYlDZKFK2t/Wz0wZm+i+8ss15eOmhHkC49IFy+tMR6Gpep0SG/UkkwAPQfP/"
    "WugVB+XJIsOdWWhVZPgKsDsvfpF/"
    "b2zb3zYiyoBDNjjlm9IGINpFcrhURtIvUJBC7chjppkBI4hAu1ZsfyGZj+06PVu7zRmSpGtV4eVjkgbGr0OtZQrFbM6FCw==";

struct SaveFile : KernelFixture {
    static void SetSample() {
        Prefs::SetString("名", "");
        Prefs::SetInt("n", 1);
        // Replaces the 1. If it were added instead, the sample would hold two entries for "n".
        Prefs::SetInt("n", -3);
        Prefs::SetFloat("n", 0.1f);
        Prefs::SetBool("n", true);
    }

    void ExpectWrongFormatReport() {
        EXPECT_THAT(console.Take(LogType::Exception),
                    ElementsAre(StartsWith("SAVE FILE IN WRONG FORMAT, CREATING NEW SAVE FILE : ")));
    }

    // The name used while encryption is on; without it the file has a readable name.
    const std::string path = DataFolder() + "/Cache/-193610443";
};

TEST_F(SaveFile, IsExactToTheByte) {
    SetSample();
    ASSERT_TRUE(Prefs::ManualySave());
    EXPECT_EQ(Files::Read(path), SampleCipher);

    Restart();
    Prefs::SetIsEncrypt(false);
    SetSample();
    // Shows what has been saved, not what is in memory, so the lists are still empty.
    EXPECT_EQ(Prefs::GetSaveFileAsJson(), R"({"StringData":[],"IntData":[],"FloatData":[],"BoolData":[]})");
    ASSERT_TRUE(Prefs::ManualySave());
    EXPECT_EQ(Files::Read(DataFolder() + "/Cache/SORRELWICK_FileBasedPrefs"), SampleJson);
}

TEST_F(SaveFile, KeepsFourIndependentListsAndOnlyWhatWasSaved) {
    Files::WriteAtomically(path, SampleCipher);
    // An empty text that is present differs from a missing one, which gives no value.
    EXPECT_EQ(Prefs::FindString("名"), "");
    EXPECT_EQ(Prefs::FindString("n"), std::nullopt);
    // Removes the integer alone, while DeleteKey clears the name from all four lists.
    Prefs::DeleteInt("n");
    EXPECT_EQ(Prefs::GetInt("n", 8), 8);
    EXPECT_EQ(Prefs::GetFloat("n"), 0.1f);
    Prefs::DeleteKey("n");
    EXPECT_FALSE(Prefs::HasKey("n"));

    Restart();
    // The deletions were never saved, so the integer is back. DeleteAll needs no save of its own
    // to last.
    EXPECT_EQ(Prefs::GetInt("n"), -3);
    Prefs::DeleteAll();
    Restart();
    EXPECT_FALSE(Prefs::HasKey("n"));
}

TEST_F(SaveFile, DeletesEveryDuplicateOfAKey) {
    // Duplicates cannot come from SetInt, so they are written as a whole file. Reading finds the
    // first; a delete that stopped there would bring up the 2.
    ASSERT_TRUE(Prefs::OverwriteLocalSaveFile({.IntData = {{"a", 1}, {"a", 2}, {"b", 3}}}));
    EXPECT_EQ(Prefs::GetInt("a"), 1);
    Prefs::DeleteKey("a");
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_EQ(Prefs::GetInt("b"), 3);
}

TEST_F(SaveFile, ThatVanishesIsRestoredFromMemory) {
    SetSample();
    Files::Remove(DataFolder());
    // Called for its side effect: it notices the missing file and writes the values in memory,
    // which had not been saved before.
    Prefs::HasKey("n");
    EXPECT_EQ(Files::Read(path), SampleCipher);
}

TEST_F(SaveFile, ThatIsDamagedIsReportedAndKeptBesideANewOne) {
    const auto enciphered = [](std::string_view text, std::string_view key) {
        return Encrypt::AesStr(text, key, Settings::GetString("saveAesIv"));
    };
    const std::string key = Settings::GetString("saveAesKey");
    // Each text fails at a later stage: nothing to decode, no Base64, a cut cipher, a wrong key,
    // JSON without an object, and a list of the wrong kind. The first 100 characters decode to 75
    // bytes, which is not a whole number of 16-byte blocks.
    const std::string damages[] = {"",
                                   "not Base64!",
                                   std::string(SampleCipher.substr(0, 100)),
                                   enciphered(SampleJson, "some other key text"),
                                   enciphered("null", key),
                                   enciphered(R"({"IntData":5})", key)};
    for (const std::string& damaged : damages) {
        SCOPED_TRACE(damaged);
        Files::WriteAtomically(path, damaged);
        EXPECT_FALSE(Prefs::HasKey("n"));
        ExpectWrongFormatReport();
        EXPECT_EQ(Files::ReadIfExists(path + ".bad"),
                  damaged.empty() ? std::nullopt : std::optional(damaged));
        // The key pair must be gone even after a failed read, so encrypting without naming one has
        // to throw.
        EXPECT_ANY_THROW(EncryptHelper::Instance().AesStr("x")) << "the key pair was left behind";

        Restart();
        Prefs::Load();
        // Forgets what Load read, so that the next damaged file is taken from disk.
        Restart();
    }
}

TEST_F(SaveFile, ThatCannotBeSetAsideIsNeverOverwritten) {
    Files::WriteAtomically(path, "damaged");
    // Turns the name of the copy into a folder with something in it, so the damaged file cannot be
    // moved there.
    Files::WriteAtomically(path + ".bad/obstacle", "");
    SetSample();
    ExpectWrongFormatReport();
    // Saving is refused because it would destroy the one copy of the damaged file. Once the
    // obstacle is gone, the same call sets that file aside and then writes.
    EXPECT_FALSE(Prefs::ManualySave());
    EXPECT_EQ(Files::Read(path), "damaged");

    Files::Remove(path + ".bad");
    EXPECT_TRUE(Prefs::ManualySave());
    EXPECT_EQ(Files::Read(path + ".bad"), "damaged");
    EXPECT_EQ(Files::Read(path), SampleCipher);
}

TEST_F(SaveFile, ThatCannotBeWrittenSaysSoAndLosesNothing) {
    Files::WriteAtomically(DataFolder() + "/Cache", "a file where the folder should be");
    SetSample();
    EXPECT_FALSE(Prefs::ManualySave());
    EXPECT_THAT(console.Take(LogType::Error), SizeIs(2));

    Files::Remove(DataFolder() + "/Cache");
    // The values stayed in memory through the failed save, so nothing has to be set again.
    EXPECT_TRUE(Prefs::ManualySave());
    EXPECT_EQ(Files::Read(path), SampleCipher);
}

TEST_F(SaveFile, IsWholeWheneverTheProcessIsKilled) {
    // Both values follow from the generation, so a file mixing two saves would be noticed: 27 goes
    // with 2000 times "b".
    const auto save = [](int generation) {
        Prefs::SetInt("generation", generation);
        Prefs::SetString("bulk", std::string(2000, static_cast<char>('a' + generation % 26)));
        Prefs::ManualySave();
    };
    save(0);
    for (int round = 0; round < 25; ++round) {
        // Tells the parent that the child's first save is done, by closing the write end and not
        // by sending a byte.
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            save(1);
            close(ready[1]);
            for (int generation = 2; generation < 10'000; ++generation)
                save(generation);
            // Leaves without running the test framework's cleanup, which belongs to the parent.
            _exit(0);
        }
        // The parent's own write end has to be closed first, or read would never see the end of
        // the pipe.
        close(ready[1]);
        char nothing;
        EXPECT_EQ(read(ready[0], &nothing, 1), 0);
        close(ready[0]);
        // From 0 to 5064 microseconds, so the kill hits the child at different points of its
        // saving.
        usleep(round * 211);
        kill(child, SIGKILL);
        // The child must have ended before its file is read.
        waitpid(child, nullptr, 0);

        Restart();
        const int generation = Prefs::GetInt("generation");
        ASSERT_GE(generation, 1);
        ASSERT_EQ(Prefs::GetString("bulk"), std::string(2000, static_cast<char>('a' + generation % 26)));
    }
}

TEST_F(SaveFile, IsSavedByTheOneQuitListener) {
    auto& first = SceneObject::Create("First").AddComponent<FileBasedPrefsQuitListener>();
    // Held as a Ref because the object of the surplus listener is destroyed by the Step, and the
    // test has to see that.
    const Ref<SceneObject> second = SceneObject::Create("Second");
    second->AddComponent<FileBasedPrefsQuitListener>();
    Step();
    EXPECT_EQ(FileBasedPrefsQuitListener::Instance(), &first);
    EXPECT_FALSE(second);

    SetSample();
    // Pausing saves without a call to ManualySave.
    App().SetPaused(true);
    EXPECT_EQ(Files::Read(path), SampleCipher);
    Prefs::SetInt("n", 4);
    // The 4 is unsaved until the listener writes it as the run ends; without a listener such a
    // change would be lost.
    Restart();
    EXPECT_EQ(Prefs::GetInt("n"), 4);
}

} // namespace
} // namespace sorrelwick::test
