#include "game/GameRecords.h"
#include "kernel/record/FileBasedPrefs.h"
#include "platform/core/RunState.h"
#include "platform/storage/DiskSpace.h"
#include "support/game/Journey.h"

#include <filesystem>

namespace sorrelwick::test {
namespace {

using namespace testing;

constexpr std::string_view SaveFailure = "存储空间不足或不可写，游戏进度暂时无法保存。请清理空间后继续。";

/// The disk of the player's folder fills up during play, and later has room again.
class FullDisk : public Journey {
protected:
    void OnRunStarted() override {
        Journey::OnRunStarted();
        RunState::Install<DiskSpace>(std::make_unique<DiskSpace>(DataFolder())).SetFull(m_isFull);
    }

    void SetFull(bool isFull) {
        m_isFull = isFull;
        RunState::Get<DiskSpace>().SetFull(isFull);
    }

    /// As the game does whenever it goes to the background.
    void Save() {
        App().SetFocused(false);
        App().SetFocused(true);
    }

    static int SavedQuestion() { return FileBasedPrefs::GetInt(QuizRecords::CurrentQuestionNum.key); }

    std::vector<std::string> LeftOver() const {
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(DataFolder()))
            if (entry.path().extension() == ".bad" || entry.path().extension() == ".tmp")
                files.push_back(entry.path());
        return files;
    }

private:
    bool m_isFull = false;
};

TEST_F(FullDisk, IsReportedWhilePlayGoesOnAndLosesNothingThatWasSaved) {
    player.StartPlaying();
    player.AnswerRight(2);
    Save();
    const int saved = SavedQuestion();
    ASSERT_GT(saved, 1);

    SetFull(true);
    Save();
    EXPECT_EQ(player.ReadMessageBox(), SaveFailure);
    player.AnswerMessageBox(true);
    player.AnswerRight(2);
    Save();
    // Told once, not at every save.
    EXPECT_EQ(player.ReadMessageBox(), "");
    EXPECT_THAT(console.Take(LogType::Error), Contains(HasSubstr("No space left on device")));
    EXPECT_GT(SavedQuestion(), saved);

    // The game starts and plays on the full disk, from what it had saved.
    Restart();
    EXPECT_EQ(SavedQuestion(), saved);
    player.StartPlaying();
    player.AnswerRight();
    Save();
    EXPECT_EQ(player.ReadMessageBox(), SaveFailure);
    player.AnswerMessageBox(true);
    EXPECT_THAT(console.Take(LogType::Error), Contains(HasSubstr("No space left on device")));

    SetFull(false);
    player.AnswerRight();
    Save();
    const int playedTo = SavedQuestion();
    Restart();
    EXPECT_EQ(SavedQuestion(), playedTo);
    EXPECT_GT(playedTo, saved);
    EXPECT_THAT(LeftOver(), IsEmpty());
    EXPECT_THAT(console.Take(LogType::Error), IsEmpty());
}

} // namespace
} // namespace sorrelwick::test
