/*
 * Checks the rules that CashMgr applies outside a window of its own: which requests go out at
 * start-up, which streak task is current, when an idle player or a reward window gets an ad, and
 * which pictures are accepted. Each test starts the game, sets the saved records a rule depends
 * on, calls the manager and then watches the requests or the screen. Time and the number of
 * earlier calls decide several results, so the steps within a test cannot be reordered freely.
 */
#include "economy/CashMgr.h"

#include "game/GameRecords.h"
#include "platform/widgets/Image.h"
#include "support/game/CashJourney.h"
#include "ui/window/UIManager.h"

namespace sorrelwick::test {

namespace {

using CashManager = CashJourney;

CashMgr& Cash() {
    return CashMgr::Instance();
}

} // namespace

TEST_F(CashManager, StartUpFetchesEveryFeatureTwice) {
    Start();
    // These four must go out exactly twice, while the group after them may be asked for more
    // often.
    for (const char* path : {"friend_dividend", "task/daily_task", "task/daily_pick", "invite/friends"})
        EXPECT_EQ(Sent(path), 2) << path;
    for (const char* path : {"withdraw/products", "savingbox", "task/grand_level"})
        EXPECT_GE(Sent(path), 2) << path;
    EXPECT_TRUE(Cash().IsNeedIDCard());
    EXPECT_EQ(Cash().ContinueKeys().size(), 4u);
}

TEST_F(CashManager, TheStreakChoosesTheTaskAndEveryFifthAnswerFromTheTenthAsksForLuck) {
    Start();
    // The streaks sit on the borders: 4 and 5 fall on either side of one, 14 and 15 of another. A
    // streak far beyond the last range, such as 999999, comes back to task 1.
    for (const auto& [streak, task] : {std::pair{4, 1}, {5, 2}, {14, 3}, {15, 4}, {999999, 1}}) {
        QuizRecords::ContinueRightNum.Set(streak);
        EXPECT_EQ(Cash().GetContinueKey(), "level_reward_ex" + std::to_string(task)) << streak;
    }

    std::vector<int> askedAt;
    for (int question = 2; question <= 21; ++question) {
        // Cleared for each question, so that a play/start found below belongs to this question
        // alone. Question 5 is a multiple of five too, but lies below ten and must stay silent.
        Server().ClearRequests();
        QuizRecords::CurrentQuestionNum.Set(question);
        Cash().CheckIfHasLuckyPocket();
        Step();
        if (Sent("play/start") > 0)
            askedAt.push_back(question);
    }
    EXPECT_EQ(askedAt, (std::vector{10, 15, 20}));
}

TEST_F(CashManager, SevenIdleSecondsAfterATouchAnnounceAnAdFromQuestionElevenOn) {
    Start();
    const auto touch = [&] { player.TapAt({4, 960}); };
    const auto isAnnouncedAfter = [&](double seconds) {
        return WaitUntil([&] { return player.Sees("RewardCountDownWindow"); }, seconds);
    };
    QuizRecords::CurrentQuestionNum.Set(10);
    touch();
    EXPECT_FALSE(isAnnouncedAfter(9));

    QuizRecords::CurrentQuestionNum.Set(11);
    touch();
    // A count that was merely paused would need at most seven more seconds after the window
    // closes. Nine silent ones show that it has ended and that a new touch is needed.
    UIManager::OpenUIWindow("GetMoneyBindWeChatWindow");
    Wait(2);
    UIManager::CloseUIWindow("GetMoneyBindWeChatWindow");
    EXPECT_FALSE(isAnnouncedAfter(9)) << "a window that must not be disturbed ends the count";

    touch();
    EXPECT_FALSE(isAnnouncedAfter(5));
    // This touch starts the count again. Had the earlier one gone on, the announcement would come
    // after two more seconds; instead it has to fall between 6.8 and 7.8 seconds from here.
    touch();
    EXPECT_FALSE(isAnnouncedAfter(6.8));
    EXPECT_TRUE(isAnnouncedAfter(1));
}

TEST_F(CashManager, EveryThirdRewardWindowBringsAnAdOnceAPacketWasTaken) {
    Start();
    AdViewer::Script(AdKind::HalfInterstitial, AdScript::Normal);
    // Makes six calls and returns the numbers of those that brought an ad. Each ad is closed
    // before the next call, so that it cannot be taken for the following one.
    const auto openingsWithAd = [&] {
        std::vector<int> openings;
        for (int opening = 1; opening <= 6; ++opening) {
            Cash().PlayHalfInterstitialAd(1);
            if (WaitUntil(&AdViewer::SeesAd, 3)) {
                openings.push_back(opening);
                ads.CloseEarly();
            }
        }
        return openings;
    };
    EXPECT_EQ(openingsWithAd(), std::vector<int>{});
    TakeFirstPacket();
    // The six calls made before the packet cannot shift this result, whether they were counted or
    // not, because six is a multiple of three.
    EXPECT_EQ(openingsWithAd(), (std::vector{3, 6}));
}

TEST_F(CashManager, APictureIsTakenOnlyFromTheWebAndOnlyWhileItIsWanted) {
    Start();
    const std::string avatar = Server().Address() + "/pictures/avatar-1.png";
    const auto loads = [&](const std::string& url, bool isStopped = false) {
        auto& image = SceneObject::Create("Avatar").AddComponent<Image>();
        bool isLoaded = false;
        const RoutineId download = image.StartRoutine(Cash().LoadImage_Sprite(
            url, [&] { isLoaded = true; }, image));
        if (isStopped)
            Routines::Stop(download);
        Step(3);
        // The picture has to be set exactly when the callback has run, so a failed or stopped
        // download leaves the image without a sprite.
        EXPECT_EQ(image.GetSprite() != nullptr, isLoaded) << url;
        return isLoaded;
    };
    EXPECT_TRUE(loads(avatar));
    EXPECT_FALSE(loads(avatar, true));
    // The remaining addresses must all fail: a local path, a name for which no picture comes back,
    // and a page that is no picture.
    EXPECT_FALSE(loads("file://" SORRELWICK_ASSETS_DIR "/pages/pictures/avatar-1.png"));
    EXPECT_FALSE(loads(Server().Address() + "/pictures/nobody.png"));
    EXPECT_FALSE(loads(Server().Address() + "/invite.html"));
}

} // namespace sorrelwick::test
