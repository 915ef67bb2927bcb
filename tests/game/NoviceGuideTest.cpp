/*
 * Plays the beginner's guide from its first tip to the first answer, then checks how event names
 * are turned into ids. The guide is started by hand once a question is showing; taps on its mask
 * move it on until the answer button is free, and the answer ends it. What it leaves behind is a
 * saved flag and the step events in the journal.
 */
#include "app/AppEvents.h"
#include "game/guide/GuideSystem.h"
#include "game/minors/YoungAgeMgr.h"
#include "kernel/record/FileBasedPrefs.h"
#include "net/NetEvents.h"
#include "resources/table/TableConfigEventArgs.h"
#include "standins/base/Journal.h"
#include "support/game/Journey.h"
#include "ui/guide/GuideEvents.h"

namespace sorrelwick::test {
namespace {

using NoviceGuide = Journey;

TEST_F(NoviceGuide, OnceStartedItLeadsToTheFirstAnswerAndCountsItsSteps) {
    player.StartPlaying();
    EXPECT_FALSE(player.Sees("GuideWindow/mask"));

    GuideSystem::Instance().Start(0);
    player.WaitFor("GuideWindow/Tips");
    EXPECT_THAT(player.Read("Text_tip"), testing::EndsWith("看看怎么玩。"));
    // The mask lies over the answers during the first tips, so a tap meant for the button would
    // move the guide on instead.
    EXPECT_FALSE(player.CanTap("Game_PlayWindow/Btn_1"));
    player.Screenshot("novice_guide_welcome");

    player.Tap("GuideWindow/mask");
    player.Wait(2);
    EXPECT_FALSE(player.Sees("GuideWindow/Tips"));
    EXPECT_EQ(player.Read("Text_midTip"), "题目有文字、图片和音乐三种");

    player.Tap("GuideWindow/mask");
    player.Tap("GuideWindow/mask");
    // Still running after the last mask tap: it takes the answer itself to end the guide.
    EXPECT_TRUE(GuideSystem::Instance().IsStart());
    player.Screenshot("novice_guide_answer");
    player.Tap("Game_PlayWindow/Btn_1");
    EXPECT_FALSE(GuideSystem::Instance().IsStart() || player.Sees("GuideWindow/mask"));
    // The number after the colon matches the guide started above, 0.
    EXPECT_TRUE(FileBasedPrefs::GetBool("guideStartKey:0"));

    const auto reported = standins::Journal::CallsOf("rangers");
    for (const char* event : {"guide1_start", "guide2_end", "guide3_end"})
        EXPECT_THAT(reported, testing::Contains(testing::HasSubstr(event)));
}

TEST_F(NoviceGuide, ARowMayNameTheEventsThatTheGameFires) {
    player.StartPlaying();
    const auto expect = [](std::string_view name, int id) { EXPECT_EQ(GuideEvents::IdOf(name), id) << name; };
    expect("OnTableConfigPreReadFinishEventArgs", EventId<OnTableConfigPreReadFinishEventArgs>());
    expect("IsOpenFullModuleEventArgs", EventId<IsOpenFullModuleEventArgs>());
    expect("HTTPMsgReceive_UserInfoEventArgs", EventId<HTTPMsgReceive_UserInfoEventArgs>());
    // The text around the type name is ignored, so this finds the same id as the bare
    // RefreshUseInfoDataEventArgs would. A name that matches no event gives nullopt rather than an
    // id.
    expect("Game.RefreshUseInfoDataEventArgs]Main", EventId<RefreshUseInfoDataEventArgs>());
    expect("FreshYoungAgeLimitEventArgs", EventId<FreshYoungAgeLimitEventArgs>());
    EXPECT_EQ(GuideEvents::IdOf("HTTPMsgReceive_NothingEventArgs"), std::nullopt);
}

} // namespace
} // namespace sorrelwick::test
