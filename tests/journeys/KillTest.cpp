/*
 * Forks a child that plays the quiz with a server of its own, kills it with SIGKILL at a random
 * moment, then restarts in the parent and compares what survived with what the child had noted as
 * saved. The notes pass through a shared mapping made before the fork, as all other memory is
 * separate from then on. A round runs PlayAndKill, a count of unfinished files, then
 * ExpectNothingLost; the count comes first, to see the folder as the kill left it.
 */
#include "app/AppPlayMgr.h"
#include "game/GameRecords.h"
#include "kernel/record/FileBasedPrefs.h"
#include "platform/storage/Files.h"
#include "support/Dice.h"
#include "support/game/AdViewer.h"
#include "support/game/Journey.h"

#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

namespace sorrelwick::test {
namespace {

constexpr int FramesBetweenSaves = 5;
/// Enough for the start and some questions.
constexpr int LongestLifeFrames = 400;

/// What the doomed process has done, in memory that it shares with its killer.
struct Testimony {
    // PlayAndKill resets frames for each life. The other values carry over, so a life killed
    // before its first save is still held to what an earlier one saved.
    std::atomic<int> frames, savesBegun;
    std::atomic<int> savedQuestion, savedRightAnswers, bookedGold;
};

/// Game and server play in a child process, on the same folders life after life, until SIGKILL ends both.
class Kills : public Journey {
protected:
    Kills() {
        void* shared =
            mmap(nullptr, sizeof(Testimony), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        testimony = new (shared) Testimony{};
        Server().ChangePlayer([](server::Player&) {}, "desktopqzVersionTwo");
    }
    ~Kills() override { munmap(testimony, sizeof(Testimony)); }

    void PlayAndKill() {
        StopServer(); // A fork takes no threads along.
        testimony->frames = 0;
        // Text left in the stdio buffers would be copied into the child and could be printed
        // twice.
        std::fflush(nullptr);
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0)
            PlayUntilKilled();

        int status = 0;
        bool isAlive = true;
        // With WNOHANG, waitpid returns 0 while the child runs. Any other result ends this wait
        // and makes a later one return at once.
        const auto await = [&](const std::atomic<int>& count, int least) {
            while (isAlive && count < least) {
                isAlive = waitpid(child, &status, WNOHANG) == 0;
                usleep(50);
            }
        };
        await(testimony->frames, dice.Below(LongestLifeFrames));
        // Aims some kills at a write. The target is worked out once, at the call: with 7 saves
        // begun it waits for the eighth.
        if (dice.OneIn(2))
            await(testimony->savesBegun, testimony->savesBegun + 1);
        usleep(static_cast<useconds_t>(dice.Below(2000)));
        // A child found dead here has been reaped already, so its process id must not be killed.
        // One that ends just after the last poll shows in the status checked below.
        ASSERT_TRUE(isAlive) << "The game ended by itself";
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "The game ended by itself";
    }

    void ExpectNothingLost() {
        SkipWallClock(60);
        Restart();
        // A missing save file is accepted only while no life has noted a save.
        if (FileBasedPrefs::DoesSaveFileExist() || testimony->savedQuestion > 0) {
            // More than the noted progress is fine: the kill may fall between a write and its
            // note.
            EXPECT_GE(FileBasedPrefs::GetInt(QuizRecords::CurrentQuestionNum.key), testimony->savedQuestion);
            EXPECT_GE(FileBasedPrefs::GetInt(QuizRecords::TotalRightNum.key), testimony->savedRightAnswers);
        }
        EXPECT_EQ(CountFiles(".bad"), 0);
        StartServer();
        EXPECT_GE(Server().ReadPlayer().gold, testimony->bookedGold);
    }

    int CountFiles(std::string_view extension) const {
        // The directory iterator throws if the folder does not exist.
        Files::CreateFolder(DataFolder());
        int count = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(DataFolder()))
            count += entry.path().extension() == extension;
        return count;
    }

    Dice dice{1};
    Testimony* testimony;

private:
    [[noreturn]] void PlayUntilKilled() {
        // Set after the fork, so only the child's copy of the fixture counts frames and saves.
        m_isDoomed = true;
        // The play loop has no end, so the kernel must stop the child if the test process dies
        // first.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        Guarded([this] {
            StartServer();
            AdViewer::Script(AdKind::HalfInterstitial, AdScript::LoadFails);
            for (player.StartPlaying();;)
                player.AnswerRight();
        });
        // Skips the destructors and exit handlers copied from the parent, which then sees an exit
        // instead of SIGKILL and fails the test.
        _exit(EXIT_FAILURE);
    }

    void BeforeFrame() override {
        Journey::BeforeFrame();
        if (!m_isDoomed)
            return;
        // This is how a file that the last life left unreadable would show.
        if (!console.Take(LogType::Error).empty() || !console.Take(LogType::Exception).empty())
            _exit(EXIT_FAILURE);
        if (++testimony->frames % FramesBetweenSaves == 0 && AppPlayMgr::Instance().HasStarted())
            Save();
    }

    void Save() {
        // Raised before the work, so that the killer can strike during it; the saved values are
        // noted only after it.
        ++testimony->savesBegun;
        App().SetFocused(false);
        App().SetFocused(true);
        testimony->savedQuestion = FileBasedPrefs::GetInt(QuizRecords::CurrentQuestionNum.key);
        testimony->savedRightAnswers = FileBasedPrefs::GetInt(QuizRecords::TotalRightNum.key);
        testimony->bookedGold = Server().ReadPlayer().gold;
    }

    bool m_isDoomed = false;
};

TEST_F(Kills, LoseNothingThatWasSavedAndLeaveEveryFileReadable) {
    const int kills = NumberFromEnvironment("KILLS", 5);
    int killsInMidWrite = 0;
    for (int life = 1; life <= kills && !HasFailure(); ++life) {
        SCOPED_TRACE(fmt::format("kill {}", life));
        ASSERT_NO_FATAL_FAILURE(PlayAndKill());
        // Adds one for a round with leftovers, however many files there are.
        killsInMidWrite += CountFiles(".tmp") > 0;
        ExpectNothingLost();
    }
    fmt::print("{} kills, of which {} left a write unfinished; saved up to question {}\n", kills,
               killsInMidWrite, testimony->savedQuestion.load());
    // Without this, a run in which no save was ever noted would pass.
    EXPECT_GT(testimony->savedQuestion, 1);

    player.StartPlaying();
    EXPECT_THAT(console.Take(LogType::Error), ::testing::IsEmpty());
}

} // namespace
} // namespace sorrelwick::test
