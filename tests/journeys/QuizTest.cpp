/*
 * Drives the quiz screen through answers, restarts, ads and server trouble, and checks the
 * question number, the streak, the sounds and the requests that result. Start(false) plays without
 * rewards and Start(true) with them, which decides whether a wrong answer just moves on or opens
 * the lost window. Progress lives both in saved records and in the server's totals, and several
 * tests set the two apart on purpose to see which one wins. GoToQuestion and direct writes to the
 * records save playing up to the point of interest.
 */
#include "app/AppBoot.h"
#include "app/components/AudioComponent.h"
#include "game/GameCtr.h"
#include "game/GameRecords.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/SceneGraph.h"
#include "resources/Assets.h"
#include "resources/audio/AudioMgr.h"
#include "support/game/QuizJourney.h"

namespace sorrelwick::test {
namespace {

using server::counter::Level;
using server::counter::RightAnswers;

class Quiz : public QuizJourney {
protected:
    static std::string QuestionNumber() { return Plain("Txt_QuestionNum"); }
    static int Streak() { return GamePlayer::Saved<int>("continueRightNum"); }

    /// The marker lies on a button with that answer.
    static bool Marks(std::string_view marker, std::string_view answer) {
        // Looks for the answer in all the text of the marker's parent, which is the button. Sees
        // comes first so that Get is not asked for a marker that is not shown.
        return Player::Sees(marker) &&
               Player::ReadAll("Go_AnswerGroup/" + Player::Get(marker).Parent()->Name()).find(answer) !=
                   std::string::npos;
    }

    // Compares clips and not names, so it relies on Load giving an equal clip for the same path.
    static bool Hears(const GameSound& sound) {
        for (const SceneObject* root : SceneGraph::Current().Roots())
            for (const AudioSource* source : root->GetComponentsInChildren<AudioSource>())
                if (source->IsPlaying() && source->Clip() == Assets::Load<AudioClip>(sound.Path()))
                    return true;
        return false;
    }

    // Ends with the tap on restart and does not wait for the next question, since an ad may come
    // first. Callers deal with what follows.
    void LoseAndRestart(int times) {
        for (int i = 0; i < times; ++i) {
            player.AnswerWrong();
            player.TapWhenReady("Game_LostWindow/Btn_restart");
        }
    }
};

TEST_F(Quiz, WithoutRewardsItMarksEachAnswerKeepsTheStreakAndMovesOn) {
    Start(false);
    EXPECT_EQ(player.Read("Txt_WordQuestDesc"), "一年有几个季节？");
    EXPECT_FALSE(player.Sees("Txt_ContinueRight") || player.Sees("Go_MainWindowCash"));

    player.Choose(true);
    // Taps after the choice must not count as further answers. One choice and five more answers
    // lead from question 1 to 7 with a streak of 6.
    player.Tap("Btn_1");
    player.Tap("Btn_2");
    EXPECT_TRUE(Marks("Trans_Right", "四个"));
    EXPECT_TRUE(Hears(AudioMgr::Sound_14) && !Hears(AudioMgr::Sound_15) && Hears(AudioMgr::Bgm_1));
    WaitForFloat("答对了");
    player.AnswerRight(5);
    EXPECT_EQ(QuestionNumber(), "第 7 题");
    EXPECT_EQ(Plain("Txt_ContinueRight"), "连对 x6");
    EXPECT_FALSE(player.Sees("Txt_ContinueRightModify"));

    player.Choose(false);
    EXPECT_TRUE(player.Sees("Trans_Wrong") && !Marks("Trans_Wrong", "北京"));
    Step(3);
    EXPECT_TRUE(Hears(AudioMgr::Sound_15) && !Hears(AudioMgr::Sound_14));
    WaitForFloat("答错了");
    player.WaitForQuestion();
    EXPECT_EQ(QuestionNumber(), "第 8 题");
    EXPECT_EQ(Plain("Txt_RightNum"), "累计答对 6 题");
    EXPECT_FALSE(player.Sees("Txt_ContinueRight"));
    EXPECT_EQ(Streak(), 0);
    // The level is the number of the question now on screen, so it is one more than the seven
    // answered.
    EXPECT_EQ(Server().ReadPlayer().Total(Level), 8);
    EXPECT_EQ(Server().ReadPlayer().Total(RightAnswers), 6);
    EXPECT_EQ(Sent("play/start"), 0);
}

TEST_F(Quiz, AMelodyTakesThePlaceOfTheMusicUntilItIsAnswered) {
    Start(false);
    GoToQuestion(5);
    const auto& melody = player.Get<AudioSource>("Go_Musc");
    EXPECT_TRUE(melody.IsPlaying());
    EXPECT_FALSE(AppBoot::Audio().IsBgmEnable());

    player.Choose(false);
    EXPECT_FALSE(melody.IsPlaying());
    EXPECT_TRUE(AppBoot::Audio().IsBgmEnable());

    player.WaitForQuestion();
    GoToQuestion(5);
    // Restarting in the middle of a melody must not leave the background music switched off.
    Restart();
    Start(false);
    EXPECT_EQ(QuestionNumber(), "第 6 题");
    EXPECT_TRUE(AppBoot::Audio().IsBgmEnable());
}

TEST_F(Quiz, ARestartResumesAtTheServersCountOrElseAtTheSavedOne) {
    Start(false);
    player.AnswerRight(2);
    Server().ChangePlayer([](server::Player& account) {
        account.total[Level] = 37;
        account.total[RightAnswers] = 30;
    });
    Restart();
    Start(false);
    EXPECT_EQ(QuestionNumber(), "第 37 题");
    EXPECT_EQ(Plain("Txt_RightNum"), "累计答对 30 题");

    // Without the server's count the saved one is used: question 3 with two right. It also shows
    // that the server's 37 and 30 did not overwrite the saved values.
    Server().Inject({.path = "rank/user", .httpStatus = 500});
    Restart();
    Start(false);
    EXPECT_EQ(player.Read("Txt_PhotoDesc"), "图中是哪种动物？");
    EXPECT_EQ(Plain("Txt_RightNum"), "累计答对 2 题");
    EXPECT_EQ(Plain("Txt_ContinueRight"), "连对 x2");

    // A saved number below the first question is taken as question 1.
    QuizRecords::CurrentQuestionNum.Set(-3);
    Restart();
    Start(false);
    EXPECT_EQ(QuestionNumber(), "第 1 题");
}

TEST_F(Quiz, CatchingUpWithTheServerLeavesTheQuestionOnScreenAlone) {
    Start(true);
    // Puts the server far ahead while question 1 is still on screen.
    Server().ChangePlayer([](server::Player& account) { account.total[Level] = 30; });
    LoseAndRestart(1);
    WaitForFloat("已为你同步到最新的答题进度");
    EXPECT_EQ(QuestionNumber(), "第 2 题");

    // Finds the right button by its text, which proves that the question shown, and not the new
    // count, decides what is right.
    for (const std::string button : {"Btn_1", "Btn_2", "Btn_3", "Btn_4"})
        if (player.ReadAll(button).find("东方") != std::string::npos)
            player.Tap(button);
    EXPECT_TRUE(player.Sees("Trans_Right"));
    // Adds no further answer; the answer just tapped leads on from 30 to 31, not to question 3.
    player.AnswerRight(0);
    EXPECT_EQ(QuestionNumber(), "第 31 题");
}

TEST_F(Quiz, TheBonusGrowsWithTheStreak) {
    Start(true);
    // Pairs of streak and expected percent, set at the edges of the steps: 5 still gives 5 and 6
    // gives 10, 15 gives 20 and 16 gives 35. A streak beyond the table gives no bonus.
    const std::pair<int, int> bonuses[] = {{0, 0},   {1, 5},   {5, 5},        {6, 10},
                                           {15, 20}, {16, 35}, {1'000'000, 0}};
    for (const auto& [streak, percent] : bonuses) {
        QuizRecords::ContinueRightNum.Set(streak);
        EXPECT_EQ(GameCtr::GetContinueModify(), percent) << streak;
    }

    QuizRecords::ContinueRightNum.Set(0);
    GoToQuestion(1);
    player.AnswerRight(6);
    EXPECT_EQ(Plain("Txt_ContinueRightModify"), "奖励加成 +10%");
}

TEST_F(Quiz, OnlyAWholeAdKeepsTheStreakAfterAWrongAnswer) {
    Start(true);
    player.AnswerRight(2);
    player.AnswerWrong();
    EXPECT_EQ(Plain("Game_LostWindow/Txt_ContinueRight"), "连对 x2");

    // After each mishap the lost window must still be open on question 3 and its button must work
    // again, or the next round could not tap it.
    for (const AdScript mishap : {AdScript::ClosesEarly, AdScript::ShowFails, AdScript::VideoBreaks}) {
        AdViewer::Script(AdKind::Rewarded, mishap);
        player.TapWhenReady("Btn_AdsContinue");
        WaitForFloat("暂时无法完成，请稍后再试");
        Wait(3);
        EXPECT_EQ(QuestionNumber(), "第 3 题");
    }
    AdViewer::Script(AdKind::Rewarded, AdScript::Normal);
    player.TapWhenReady("Btn_AdsContinue");
    ads.WatchToTheEnd();
    player.WaitForQuestion();
    EXPECT_EQ(QuestionNumber(), "第 4 题");
    EXPECT_EQ(Streak(), 2);

    player.AnswerWrong();
    // The back key on the lost window counts as a restart and costs the streak.
    player.PressBack();
    player.WaitForQuestion();
    EXPECT_EQ(Streak(), 0);
}

TEST_F(Quiz, EveryFifthRestartBringsAnAdWhichAfterQuestionFiftyIsARewardedOne) {
    Start(true);
    GoToQuestion(45);
    // Four restarts lead from question 45 to 49 without an ad; the fifth brings one and ends at
    // 50.
    LoseAndRestart(4);
    EXPECT_TRUE(player.CanAnswer());
    LoseAndRestart(1);
    ads.WatchToTheEnd();
    EXPECT_EQ(QuestionNumber(), "第 50 题");
    EXPECT_EQ(Sent("a_lucky_red_packet2"), 0);

    // The next fifth restart falls on question 55. Its ad is a rewarded one, and closing it early
    // must move the quiz on without a verification.
    LoseAndRestart(5);
    ads.CloseEarly();
    player.WaitForQuestion();
    EXPECT_EQ(Sent("inspire/verify"), 0);

    LoseAndRestart(5);
    ads.WatchToTheEnd();
    player.WaitForQuestion();
    Step(2);
    EXPECT_EQ(Sent("inspire/verify"), 1);
}

TEST_F(Quiz, TheNextQuestionComesOnceWhateverBecomesOfTheAd) {
    Start(true);
    GoToQuestion(60);
    const auto expectOneNextQuestion = [this](const Action& meddle) {
        // Four restarts and the back key make five, so an ad is due. The requests are cleared just
        // before that key, so that only the starts caused by this ad are counted.
        LoseAndRestart(4);
        player.AnswerWrong();
        Server().ClearRequests();
        player.PressBack();
        meddle();
        player.WaitForQuestion();
        // Leaves time for a second start, which would show that two endings of the ad both moved
        // the quiz on.
        Wait(0.5);
        EXPECT_EQ(Sent("play/start"), 1);
    };

    AdViewer::Script(AdKind::Rewarded, AdScript::VideoBreaks);
    // A broken video is given longer than a failed show, as the quiz has to get past it without
    // any help from the player.
    expectOneNextQuestion([this] { Wait(8); });
    AdViewer::Script(AdKind::Rewarded, AdScript::ShowFails);
    expectOneNextQuestion([this] { Wait(1); });
    AdViewer::Script(AdKind::Rewarded, AdScript::Normal);
    expectOneNextQuestion([this] {
        // A back key pressed during the ad must neither close it nor bring a question of its own.
        player.PressBack();
        ads.WatchToTheEnd();
    });
}

TEST_F(Quiz, AServerThatCannotGiveTheUsersDataIsAskedAgainUntilThePlayBegins) {
    Server().Inject({.path = "auth/user/info", .times = 2, .httpStatus = 500});
    const auto asksToReconnect = [this] {
        return player.ReadMessageBox() == "当前网络不佳，请检查网络后再连接";
    };
    player.WaitUntil("the reconnect notice", asksToReconnect, 20);
    Wait(1);
    player.Screenshot("reconnect_notice");
    player.AnswerMessageBox(true);
    Start(false);
}

TEST_F(Quiz, TwoBackKeysQuit) {
    Start(false);
    Wait(0.5);
    player.PressBack();
    Wait(0.5);
    EXPECT_FALSE(App().IsQuitting());
    player.PressBack();
    EXPECT_TRUE(WaitForQuit());
}

} // namespace
} // namespace sorrelwick::test
