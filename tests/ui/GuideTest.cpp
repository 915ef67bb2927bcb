/*
 * Runs whole guides from the packed guide table over the shop and checks where they go. A test
 * guide publishes functions and conditions under names, and notes the calls it gets; the fixture
 * starts it at a row and waits for the overlay. Taps, long presses, bus events, conditions or
 * direct calls then move it from row to row, while the tests compare the current id, the noted
 * calls, what can be tapped and what is heard. Progress is kept in the saved preferences, which
 * outlive a restart within a test.
 */
#include "GuideFixture.h"
#include "kernel/event/IEventManager.h"
#include "kernel/record/FileBasedPrefs.h"
#include "platform/audio/AudioSource.h"
#include "platform/canvas/Canvas.h"
#include "platform/widgets/Button.h"
#include "resources/gametables/GuideTableConfig.h"
#include "ui/guide/Guide3DMaskWindow.h"
#include "ui/guide/GuideEventArgs.h"
#include "ui/guide/GuideEvents.h"
#include "ui/guide/GuideSystemBase.h"

namespace sorrelwick::test {
namespace {

struct PaidEventArgs {
    int amount = 0;
    std::string unit;

    // Takes the values of an event written as text, in this order:
    // "PaidEventArgs,Int32,3,String,元" gives 3 and "元".
    void Fill(int paid, const std::string& paidIn) { *this = {paid, paidIn}; }
};

class ShopGuide final : public GuideSystemBase {
public:
    ShopGuide() {
        GuideEvents::Register<PaidEventArgs>();
        PublishFunction("Begin", [this] { calls.push_back(Format("Begin {0}", Id())); });
        PublishFunction("Finish", [this] { calls.push_back(Format("Finish {0}", Id())); });
        PublishFunction("Skip", {this, &ShopGuide::NextGuide});
        PublishFunction("End", {this, &ShopGuide::EndGuide});
        PublishFunction("Circle", [] {
            Mask().SetCircleTarget(Guide3DMaskWindow::GuideHand3dMaskType::Point2TopLeft, false, 0.2f);
        });
        PublishFunction("Uncircle", [] { Mask().ClearCircleTarget(); });
        // Without a received event there is no amount to read, so the condition is simply not met;
        // 3 is too little and 5 is enough.
        PublishCondition("PaidEnough", [this] { return Paid() && Paid()->amount >= 5; });
        PublishCondition("IsReady", [this] { return isReady; });
        PublishCondition("IsAllowed", [this] { return isAllowed; });
        Init();
    }

    using GuideSystemBase::EndGuide;
    // -1 stands for "no guide runs", in which case the current row is not touched.
    int Id() const { return IsStart() ? CurrentGuideData()->Id : -1; }
    const PaidEventArgs* Paid() const { return ReceivedEvent<PaidEventArgs>(); }

    std::vector<std::string> calls;
    bool isReady = false;
    bool isAllowed = false;

private:
    static Guide3DMaskWindow& Mask() { return *UIManager::GetUI<Guide3DMaskWindow>(); }
};

class Guides : public GuideFixture {
protected:
    static ShopGuide& Guide() { return RunState::Get<ShopGuide>(); }

    void Start(int key) {
        Guide().Start(key);
        // The overlay loads after the start returns. A key that opens no overlay therefore fails
        // here; tests of such starts call the guide directly.
        ASSERT_TRUE(WaitUntil([] { return UIManager::GetUI("GuideWindow") != nullptr; }));
        Step(2);
    }

    static bool IsOverlayOpen() {
        return UIManager::GetUI("GuideWindow") || UIManager::GetUI<Guide3DMaskWindow>();
    }
    // Tells a raised object by its canvas, so it is of use just for objects that have none of
    // their own.
    static bool IsRaised(std::string_view path) {
        return Player::Get(path).GetComponent<Canvas>() != nullptr;
    }

    static std::vector<std::string> Voices() {
        std::vector<std::string> playing;
        for (const AudioSource* source : Player::Get("AudioRoot").GetComponentsInChildren<AudioSource>())
            if (source->IsPlaying())
                playing.push_back(source->Clip()->Name());
        return playing;
    }
};

TEST_F(Guides, TapsLeadThroughASectionAndPassOnlyWhereItSays) {
    UIWindowBase& shop = OpenShop();
    AddRows(shop);
    Start(0);
    // The tip is read while it is still being written out, five characters in.
    Wait(0.45);
    EXPECT_EQ(player.Read("Text_tip"), "欢迎来到小");
    EXPECT_THAT(Voices(), ElementsAre("guide_0"));

    // This tap moves the guide on but must not press the button under it: the list of taps below
    // has no entry for it.
    TapOver("Btn_Buy");
    EXPECT_EQ(Guide().Id(), 1);
    EXPECT_THAT(Voices(), IsEmpty());
    Wait(3.5);
    EXPECT_EQ(player.Read("Text_tip"), "点<color=#E02F28>购买</color>按钮");
    EXPECT_EQ(player.Read("Text_midTip"), "只有亮着的能点");
    const Vector2 reach = Player::CenterOf(player.Get("Hand")) - Player::CenterOf(player.Get("Btn_Buy"));
    // A quarter of 400 plus half of 40, so the hand stands 120 to the right of the button's
    // centre, at the same height.
    EXPECT_NEAR(reach.x, 400 * 0.25 + 40 / 2, 0.01);
    EXPECT_NEAR(reach.y, 0, 0.01);
    player.Screenshot("guide_step");

    // The tap on the covered button is swallowed. Clicking it from code does reach the shop's
    // listener, but does not move the guide, which waits for Btn_Buy.
    TapOver("Btn_BuyMore");
    shop.GetButton("Btn_BuyMore").clicked();
    EXPECT_EQ(Guide().Id(), 1);
    player.Tap("Btn_Buy");
    EXPECT_THAT(taps, ElementsAre("Btn_BuyMore", "Btn_Buy"));
    EXPECT_FALSE(player.CanTap("Btn_Buy") || player.Sees("Hand") || player.Sees("MidTips") ||
                 player.Sees("Tips"));
    EXPECT_TRUE(player.CanTap("Btn_Inner"));

    // Row 2 waits for a long press; a short tap on the same object must leave it where it is.
    player.Tap("Img_Hold");
    EXPECT_EQ(Guide().Id(), 2);
    player.LongPress("Img_Hold", 0.7);
    EXPECT_EQ(Guide().Id(), 3);

    EXPECT_FALSE(player.CanTap("Btn_Row")) << "that of the first row";
    // Both rows have a button of this name. The table means the second, so the first stays
    // covered.
    player.Tap(shop.GetItemByIndex("Row_Item", 2).GetGameObject("Btn_Row"));
    EXPECT_FALSE(Guide().IsStart() || IsOverlayOpen());
    EXPECT_TRUE(player.CanTap("Btn_BuyMore"));
    // Rows 1 and 3 have no functions of their own to call, so just 0 and 2 appear.
    EXPECT_THAT(Guide().calls, ElementsAre("Begin 0", "Finish 0", "Begin 2", "Finish 2"));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(Guides, ResumesAfterARestartAndFollowsEventsConditionsAndCalls) {
    Start(0);
    // The first jump lands on row 3, the end of its section. From there the second closes the
    // guide and does not go to 20.
    Guide().ForbidGoToSomeGuide(3);
    Guide().ForbidGoToSomeGuide(20);
    EXPECT_FALSE(Guide().IsStart()) << "an end point closes, whatever the target";

    Restart();
    EXPECT_TRUE(FileBasedPrefs::GetBool("guideStartKey:0"));
    OpenShop();
    Start(0);
    // The section that starts at 0 was recorded before the restart, so starting with 0 again goes
    // on at row 4.
    ASSERT_EQ(Guide().Id(), 4);
    ASSERT_TRUE(Guide().Paid()) << "the row awaits what it sends";
    // No event has been fired yet; these values come from the row itself.
    EXPECT_EQ(Format("{0}{1}", Guide().Paid()->amount, Guide().Paid()->unit), "3元");

    Wait(1.5);
    player.Screenshot("guide_circle");
    EXPECT_TRUE(player.Sees("Hand2LeftTop"));
    // The circle lets through taps on Btn_Gift alone, so the one on Btn_Buy leaves no entry.
    TapOver("Btn_Buy");
    TapOver("Btn_Gift");
    EXPECT_THAT(taps, ElementsAre("Btn_Gift"));

    FrameworkBoot::Event().Fire<PaidEventArgs>(5);
    Step(3);
    Guide().Next();
    EXPECT_FALSE(player.Sees("Hand2LeftTop"));
    // Row 5 needs both conditions. The check at the top of each round shows that none, and then
    // just the first, is not enough.
    for (bool* condition : {&Guide().isReady, &Guide().isAllowed}) {
        EXPECT_EQ(Guide().Id(), 5);
        *condition = true;
        Step(2);
    }
    EXPECT_EQ(Guide().Id(), 6);
    Guide().Next();
    EXPECT_FALSE(Guide().IsStart());
    EXPECT_EQ(FileBasedPrefs::GetInt("CurrentGuide"), 6) << "the last row has no successor";
}

TEST_F(Guides, HandEventsAreHeardFromInitialisationToTheFirstClose) {
    OpenShop();
    // Each round first leaves the guide in its own way and then starts it again. A close ends the
    // listening for hand events and the next start does not renew it; a dispose does lead to a new
    // initialisation, so the asked hand shows again.
    const struct {
        const char* before;
        Action leave;
        bool showsAskedHand;
    } rounds[] = {{"first guide", {}, true},
                  {"after a close", [] { Guide().EndGuide(); }, false},
                  {"after a dispose", [] { Guide().Dispose(); }, true}};
    for (const auto& round : rounds) {
        SCOPED_TRACE(round.before);
        if (round.leave)
            round.leave();
        Start(20);
        Guide().ForbidGoToSomeGuide(0);
        // Fired while row 0 is current. The tap then leads to row 1, where a hand asked for
        // earlier must not linger; the same event is fired again there.
        FrameworkBoot::Event().Fire<ShowGuideHandEventArgs>("Hand2RTop", "GuidedWindow", "Btn_Gift");
        player.Tap("mask");
        EXPECT_EQ(Guide().Id(), 1);
        EXPECT_FALSE(player.Sees("Hand2RTop"));
        FrameworkBoot::Event().Fire<ShowGuideHandEventArgs>("Hand2RTop", "GuidedWindow", "Btn_Gift");
        Step();
        EXPECT_EQ(player.Sees("Hand2RTop"), round.showsAskedHand);
        EXPECT_TRUE(player.Sees("Hand")) << "the row's own hand";
    }
}

TEST_F(Guides, StartsOnlyWhereItMay) {
    // 0 and 4 begin sections. 1 lies inside the section that 0 begins, so a guide may pass through
    // it but not start there.
    for (const auto& [key, canStart] : {std::pair(-1, false), {0, true}, {1, false}, {4, true}, {99, false}})
        EXPECT_EQ(Guide().CanStartGuide(key), canStart) << key;
    // The saved switch overrides the table: even 0, allowed a moment ago, is now refused.
    FileBasedPrefs::SetBool("GuideSwitch", false);
    Guide().Start(0);
    EXPECT_FALSE(Guide().IsStart() || Guide().CanStartGuide(0));
}

TEST_F(Guides, EveryWayOutClearsTheStepOnceAndOnlyAClosePassesItsEndFunctionBy) {
    OpenShop();
    const struct {
        Action leave;
        // What the guide noted on the way out: a close skips the row's end function, while a
        // dispose and a jump to 99 run it.
        std::vector<std::string> calls;
    } waysOut[] = {{[] { Guide().EndGuide(); }, {}},
                   {[] { Guide().Dispose(); }, {"Finish 20"}},
                   {[] { Guide().NextTo(99, true); }, {"Finish 20"}}};
    for (const auto& [leave, calls] : waysOut) {
        Start(20);
        // Waits for a voice and a raised object first, since otherwise their absence at the end
        // would prove nothing.
        ASSERT_TRUE(WaitUntil([] { return !Voices().empty(); }));
        ASSERT_TRUE(IsRaised("Img_Hold"));
        leave();
        // A second way out on top of the first must add no call, so "Finish 20" is still there
        // just once. The exchange below empties the list for the next round.
        Guide().Dispose();
        EXPECT_EQ(std::exchange(Guide().calls, {}), calls);
        EXPECT_FALSE(IsRaised("Img_Hold") || IsOverlayOpen());
        EXPECT_THAT(Voices(), IsEmpty());
        EXPECT_EQ(FrameworkBoot::Event().Count(EventId<PaidEventArgs>()), 0);
    }
}

TEST_F(Guides, AJumpWithoutClearingKeepsTheEventsAndSkipsTheEndFunction) {
    Start(20);
    // Without clearing, row 20 is left with no "Finish 20", and its subscription stays. The event
    // fired next therefore still moves the guide, from 1 to 2.
    Guide().NextTo(1, false);
    FrameworkBoot::Event().Fire<PaidEventArgs>();
    Step();
    EXPECT_EQ(Guide().Id(), 2);
    EXPECT_THAT(Guide().calls, ElementsAre("Begin 2"));
}

TEST_F(Guides, TheTargetWindowMayComeAndGoDuringAStep) {
    Start(20);
    // The row's target window is not open yet, so there is nothing to point at; opening the shop
    // during the step brings the hand and the highlight.
    EXPECT_FALSE(player.Sees("Tips"));
    UIWindowBase& shop = OpenShop();
    EXPECT_TRUE(player.Sees("Hand") && player.CanTap("Img_Hold"));
    EXPECT_FALSE(player.CanTap("Btn_Buy"));
    // Enters the same row a second time, with the window already there.
    Guide().NextTo(20, true);

    // The long press is heard from this entry on; left behind, it would be refused as a duplicate.
    UIManager::DestroyUI(shop);
    Guide().NextTo(6, true);
    EXPECT_FALSE(player.Sees("Tips") || player.Sees("Hand"));
    Guide().EndGuide();
    // A new shop after the old one was destroyed: the row must raise its object afresh and log no
    // error about leftovers.
    OpenShop();
    Start(20);
    EXPECT_TRUE(IsRaised("Img_Hold"));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(Guides, FunctionsMayMoveOrEndTheGuide) {
    OpenShop();
    Start(10);
    Wait(0.3);
    // Nothing was tapped: a function of row 10 moved the guide on by itself. The rest of row 10
    // must then be dropped, so Btn_Buy is not raised and no voice plays, though its end function
    // still runs once.
    EXPECT_EQ(Guide().Id(), 11);
    EXPECT_TRUE(IsRaised("Btn_BuyMore"));
    EXPECT_FALSE(IsRaised("Btn_Buy"));
    EXPECT_THAT(Voices(), IsEmpty());
    Guide().Next();
    EXPECT_EQ(Guide().Id(), 12);
    Guide().Next();
    EXPECT_FALSE(Guide().IsStart() || IsOverlayOpen());
    EXPECT_THAT(Guide().calls, ElementsAre("Finish 10"));
}

TEST_F(Guides, LoadsThatComeLateOrFailLeaveNothingOpen) {
    Guide().Start(0);
    // Ends the guide before its windows have loaded. The wait gives the load time to finish, and
    // it must not open them after all.
    Guide().EndGuide();
    Wait(1);
    EXPECT_FALSE(IsOverlayOpen());

    // Points the window's name at a prefab that does not exist. The guide has to close itself and
    // report it, without having called "Begin 0".
    UIManager::UICustomPath()["GuideWindow"] = "Assets/Nowhere.prefab";
    Guide().Start(0);
    Wait(1);
    EXPECT_FALSE(Guide().IsStart() || IsOverlayOpen());
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("GuideWindow did not open")));
    EXPECT_THAT(Guide().calls, IsEmpty());
}

TEST_F(Guides, MistakesInARowAreReported) {
    OpenShop();
    Start(21);
    // Both mistakes are logged and the guide goes on running; the next one, in row 22, is thrown
    // to the caller, with the guide already standing on that row.
    EXPECT_THAT(TakeErrors(),
                ElementsAre("CustomClickEventToNext wrong in guide 21: ->InputUILongPressEvent<-",
                            HasSubstr("GuideLogic GuideBehaveByUI Exception ")));
    EXPECT_EQ(ErrorOf([] { Guide().ForbidGoToSomeGuide(22); }),
              "class: Vector3 not inherit from AppEventArgs");
    EXPECT_EQ(Guide().Id(), 22);
    EXPECT_THAT(Guide().calls, IsEmpty());
    // An entry is an event's name followed by pairs of type and value. The first lacks the text
    // that Fill needs, the second has a letter for a number, and the third a type without its
    // value.
    for (const char* entry : {"PaidEventArgs,Int32,3", "PaidEventArgs,Int32,x,String,元",
                              "PaidEventArgs,Int32,3,String", "HideGuideHandEventArgs,String,Hand"})
        EXPECT_THAT(ErrorOf([&] { GuideEvents::Create(entry, nullptr); }), HasSubstr("do not suit")) << entry;
}

TEST_F(Guides, RawColumnsAreTakenApartAndBadEntriesSkipped) {
    // Five entries here are malformed: the default tip has too many fields, "乙" has no comma, H3
    // and H4 have incomplete offsets and H5 has a letter in its offset. They account for the five
    // errors counted at the end.
    GuideTableConfig row{.GuideObjectName_Raw = "A;;B",
                         .TipDefaultContent_Raw = "1,2,3,一,二",
                         .TipCustomContent_Raw = "Text_a,甲;乙",
                         .TipHandAnimContent_Raw = "H1,A,;H2,B,0.5, -1,2;H3,C;H4,D,1,2;H5,E,1,x,3"};
    row.Reset();
    // An empty part keeps its place, so that "B" remains the third name; a column left unset gives
    // an empty list.
    EXPECT_THAT(row.GuideObjectName, ElementsAre("A", "", "B"));
    EXPECT_THAT(row.GuideItemName, IsEmpty());
    EXPECT_EQ(row.TipDefaultContentTxt, "");
    EXPECT_THAT(row.TipCustomObjectName, ElementsAre("Text_a", ""));
    // Bad entries become empty names and are not removed, so positions still match between the
    // lists. H1 is accepted with an empty offset.
    EXPECT_THAT(row.TipHandAnimObjectName, ElementsAre("H1", "H2", "", "", ""));
    // The space before -1 in the raw text does no harm.
    EXPECT_EQ(row.TipHandAnimOffset[1], (Vector3{0.5f, -1, 2}));
    EXPECT_EQ(TakeErrors().size(), 5u);
}

} // namespace
} // namespace sorrelwick::test
