/*
 * Shows the questions of the real table in the play window and checks that texts fit, that
 * pictures and melodies match the question's type, and that broken rows can still be answered.
 * Question numbers count from 1, table rows from 0. The fixture measures the labels, and a
 * parameterised suite repeats the layout checks on two screen heights, with and without rewards.
 */
#include "app/AppBoot.h"
#include "game/GameCtr.h"
#include "game/GameRecords.h"
#include "net/HTTPNetMgr.h"
#include "platform/audio/AudioSource.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/storage/Settings.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "resources/gametables/GameTables.h"
#include "resources/table/ITableConfigManager.h"
#include "support/game/QuizJourney.h"

namespace sorrelwick::test {
namespace {

class PlayWindow : public QuizJourney {
protected:
    static auto Questions() { return AppBoot::TableConfig().GetAll<QuestionTableConfig>(); }

    /// Every label that is showing lies within its rectangle, in a size that can be read.
    static void ExpectLegible(std::string_view path, int leastSize) {
        for (const Text* label : Player::Get(path).GetComponentsInChildren<Text>()) {
            // A line is taken as 1.25 times its font size: two lines at 40 need 100, and so pass
            // in a rectangle at least 99 high, given the one unit of tolerance below.
            const float linesHeight =
                static_cast<float>(std::ssize(label->Lines()) * label->FittedFontSize()) * 1.25f;
            EXPECT_LE(linesHeight, label->Transform().Size().y + 1) << label->GetText();
            EXPECT_GE(label->FittedFontSize(), leastSize) << label->GetText();
        }
    }
};

TEST_F(PlayWindow, EveryQuestionFitsAndHasItsPictureOrMelody) {
    Start(false);
    const auto questions = Questions();
    // The last row comes up only by chance.
    for (int number = 1; number < std::ssize(questions); ++number) {
        const QuestionTableConfig& row = *questions[static_cast<std::size_t>(number - 1)];
        SCOPED_TRACE(row.QuestionDesc);
        GoToQuestion(number);

        // The order of the names follows the values of QuestionType. A value beyond the third
        // makes at() throw, instead of reading past the array.
        const std::string layout = std::array{"Go_WordQuest", "Go_PhotoQuest", "Go_MusicQuest"}.at(
            static_cast<std::size_t>(row.QuestionType));
        EXPECT_EQ(player.Read(layout), row.QuestionDesc);
        ExpectLegible(layout, 40);
        ExpectLegible("Go_AnswerGroup", 40);
        // The fourth button stands for the third wrong answer, so it shows exactly when the row
        // has one.
        EXPECT_EQ(player.Sees("Btn_4"), !row.WrongAnswer3.empty());
        // Visible and filled are tested together: a picture question needs both, and for the other
        // types an image object without a sprite is no fault.
        EXPECT_EQ(player.Sees("Img_Photo") && player.Get<Image>("Img_Photo").GetSprite(),
                  row.QuestionType == QuestionType::IMG);
        EXPECT_EQ(player.Get<AudioSource>("Go_Musc").IsPlaying(), row.QuestionType == QuestionType::Music);
    }
}

TEST_F(PlayWindow, ABrokenRowStillOffersItsAnswer) {
    Start(false);
    // The loaded table is edited in place, so the window meets the broken row when it goes to
    // question 1.
    auto& row = const_cast<QuestionTableConfig&>(*Questions()[0]);
    GoToQuestion(3);
    // A weak pointer does not keep the picture alive, so its expiry below shows that the window
    // has let go of it.
    const std::weak_ptr lastPicture = player.Get<Image>("Img_Photo").GetSprite();

    row.QuestionType = QuestionType::IMG;
    row.AssetPath = "missing";
    row.WrongAnswer1 = row.WrongAnswer2 = row.WrongAnswer3 = "";
    GoToQuestion(1);
    EXPECT_FALSE(player.Get<Image>("Img_Photo").IsEnabled());
    EXPECT_TRUE(lastPicture.expired());
    EXPECT_FALSE(player.Sees("Btn_2"));

    // Lies outside the three known types: no picture layout appears, a message floats up, and the
    // right answer can still be tapped.
    row.QuestionType = static_cast<QuestionType>(7);
    GoToQuestion(1);
    WaitForFloat("葫芦哟马希啦思密达！你滴类型填错了思密达！");
    EXPECT_FALSE(player.Sees("Go_PhotoQuest"));
    player.AnswerRight();
}

TEST_F(PlayWindow, LooksForAnInvitationAtTheFirstQuestionAndAtEverySixthAfterIt) {
    Settings::SetString("device.inviteCode", "nobody");
    Start(false);
    for (int shown = 1; shown <= 13; ++shown) {
        Step(2);
        // Integer division makes the steps: questions 1 to 6 give one request, 7 to 12 two, and 13
        // gives the third.
        EXPECT_EQ(Sent("user/invite"), 1 + (shown - 1) / 6) << shown;
        GoToQuestion(shown + 1);
    }
}

struct Look {
    int height;
    bool hasRewards;

    // Also serves as the test's suffix, where GoogleTest takes just letters, digits and
    // underscores.
    std::string Name() const { return (hasRewards ? "rewards_" : "pure_") + std::to_string(height); }
};

class PlayWindowLooks : public PlayWindow, public testing::WithParamInterface<Look> {};

TEST_P(PlayWindowLooks, KeepLargeCountsInsideTheCardAndTheAnswersWithinReach) {
    // Comes before Start, so that the game is laid out for this screen from the beginning.
    OffscreenDisplay::Install(1080, GetParam().height);
    Start(GetParam().hasRewards);
    // Four and three digits, set before the questions are shown, make the badges wide for the
    // check against the card's edges.
    GameCtr::Instance().SetTotalRightNum(9999);
    QuizRecords::ContinueRightNum.Set(999);
    HTTPNetMgr::Instance()->SendGameStartLuckPacketRequest();

    const std::pair<const char*, int> longest[] = {
        {"words", 200}, {"picture", 150}, {"music", 160}, {"answer", 147}};
    for (const auto& [what, number] : longest) {
        GoToQuestion(number);
        Wait(0.5);
        EXPECT_TRUE(player.CanTap("Btn_1") && player.CanTap("Btn_3"));
        player.Screenshot("play_" + GetParam().Name() + "_" + what);
    }
    player.Choose(false);
    Wait(0.4);
    player.Screenshot("play_" + GetParam().Name() + "_wrong");

    // Corner 0 gives a left edge and corner 2 a right one, so each active badge has to lie
    // strictly between the card's sides.
    const auto card = player.Get("Game_PlayWindow/Card").Transform().WorldCorners();
    for (const SceneObject* badge : player.Get("Game_PlayWindow/Score").Children())
        if (badge->IsActiveSelf()) {
            EXPECT_GT(badge->Transform().WorldCorners()[0].x, card[0].x);
            EXPECT_LT(badge->Transform().WorldCorners()[2].x, card[2].x);
        }
}

INSTANTIATE_TEST_SUITE_P(OnEachScreen, PlayWindowLooks,
                         testing::Values(Look{1920, true}, Look{1920, false}, Look{2340, true},
                                         Look{2340, false}),
                         [](const auto& look) { return look.param.Name(); });

} // namespace
} // namespace sorrelwick::test
