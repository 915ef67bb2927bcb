/*
 * Checks how console lines are captured into a log file and onto the screen. Starting the capture
 * decides whether a file is written and whether its name carries the time; lines logged afterwards
 * are looked for in the file after a frame has passed. Starting again replaces the earlier
 * capture. The screen output is separate: it is switched on by its own call and fed directly.
 */
#include "debug/log/LogDeeper.h"

#include "kernel/file/FilePath.h"
#include "platform/storage/Files.h"
#include "support/GuiPlayer.h"
#include "support/kernel/KernelFixture.h"

#include <gmock/gmock.h>

namespace sorrelwick::test {
namespace {

using namespace testing;

class LogCapture : public KernelFixture {
protected:
    static void Start(bool dump2File, bool newFileEachTime) {
        LogDeeper::Instance().InitLogDeeper(dump2File, true, false, newFileEachTime);
    }
    static std::string PathOf(const char* name) { return FilePath::PersistentDataPath4Log() + name; }
};

TEST_F(LogCapture, WritesEachLineWithTypeAndTimeAndErrorsWithTheirStack) {
    Start(true, true);
    Console::Warning("<color=cyan>小心</color>");
    Console::Error("<color=red>boom</color>");
    Step();
    const std::string path = PathOf("[DeepLog]-2026-03-02-12-00-00.txt");
    const std::string written = Files::Read(path);
    // The colour tags are stripped on the way to the file.
    EXPECT_THAT(written, StartsWith("[Warning] [12:00:00] 小心\n[Error] [12:00:00] boom\n"));
    EXPECT_THAT(written, HasSubstr("testing::Test::Run"));

    // This line is still pending when the capture ends and must reach the file; the one logged
    // after the end must not, even after another frame.
    Console::Log("last");
    LogDeeper::Instance().EndLogDeeper();
    Console::Log("too late");
    Step();
    EXPECT_EQ(Files::Read(path), written + "[Log] [12:00:00] last\n");
}

TEST_F(LogCapture, ARestartReplacesTheFileAndNothingWaitsWhileWritingIsOff) {
    // The middle round has writing off. Had its line been queued, it would turn up in the third
    // round's file.
    for (const auto& [dump2File, line] : {std::pair{true, "old"}, {false, "unwritten"}, {true, "new"}}) {
        Start(dump2File, false);
        Console::Log(line);
        Step();
    }
    EXPECT_EQ(Files::Read(PathOf("DeepLog")), "[Log] [12:00:00] new\n");
}

TEST_F(LogCapture, AnUnwritableFileIsReportedOnceAndItsLinesAreDropped) {
    Start(true, false);
    // A folder under the file's name makes each write fail. Three failing frames must give one
    // error, not three.
    Files::CreateFolder(PathOf("DeepLog"));
    for (int frame = 0; frame < 3; ++frame) {
        Console::Log("lost");
        Step();
    }
    EXPECT_THAT(console.Take(LogType::Error), ElementsAre(HasSubstr("DeepLog")));

    // Writing resumes without a new start once the path is free, and the lost lines do not
    // reappear.
    Files::Remove(PathOf("DeepLog"));
    Console::Log("kept");
    Step();
    EXPECT_EQ(Files::Read(PathOf("DeepLog")), "[Log] [12:00:00] kept\n");
}

TEST_F(LogCapture, TheScreenShowsTheLatestErrorsWhileEnabled) {
    App().On(Phase::Gui) += [] { UniUpdater::Instance().OnGUI(); };
    LogDeeper::Instance().EnableOnGUI();
    Step();
    // With no lines to show, no GUI is created.
    EXPECT_FALSE(RunState::Find<Gui>());

    for (int i = 0; i < 21; ++i)
        LogDeeper::Log2Screen(LogType::Error, true, {"error", i});
    LogDeeper::Log2Screen(LogType::Assert, false, {"assert"});
    LogDeeper::Log2Screen(LogType::Exception, false, {"off"});
    LogDeeper::Log2Screen(LogType::Warning, true, {"warning"});
    Step(2);
    const auto lines = GuiPlayer::Labels();
    // The warning and the exception are not shown. That leaves 21 errors and the assert, 22 lines
    // for 21 places, so "error, 0" is pushed out.
    ASSERT_THAT(lines, SizeIs(21));
    EXPECT_EQ(lines.front(), "error, 1");
    EXPECT_EQ(lines.back(), "assert");

    LogDeeper::Instance().DisableOnGUI();
    Step();
    EXPECT_THAT(GuiPlayer::Labels(), IsEmpty());
}

} // namespace
} // namespace sorrelwick::test
