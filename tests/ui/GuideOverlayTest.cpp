/*
 * Tests the pieces a guide lays over a window: raised objects, paths to items, the rectangular and
 * circular holes in the mask, and the tips, hands and effects of the guide window. No guide runs
 * here; the tests call these pieces directly on a small shop. Holes are checked through the
 * numbers their material receives and through which taps get past them to the shop's buttons.
 */
#include "GuideFixture.h"
#include "kernel/event/IEventManager.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/GraphicRaycaster.h"
#include "platform/loop/FrameTime.h"
#include "platform/pool/PoolGroup.h"
#include "platform/widgets/Image.h"
#include "ui/guide/GuidanceController.h"
#include "ui/guide/Guide3DMaskWindow.h"
#include "ui/guide/GuideEventArgs.h"
#include "ui/guide/GuideHeightLightComponent.h"

namespace sorrelwick::test {
namespace {

using GuideOverlay = GuideFixture;
using HandType = Guide3DMaskWindow::GuideHand3dMaskType;

TEST_F(GuideOverlay, AHighlightRestoresWhatItFoundHoweverOftenItWasApplied) {
    UIWindowBase& shop = OpenShop();
    SceneObject& button = shop.GetGameObject("Btn_Buy");
    // The button has its own canvas beforehand, so that there is an earlier order, 7, to go back
    // to.
    auto& own = button.AddComponent<Canvas>();
    own.SetSortingOrder(7);

    // Covers a highlight that was never applied, applied once and applied twice. A second apply
    // must not take the raised order 3 for the one to restore.
    for (int raises = 0; raises <= 2; ++raises) {
        GuideHeightLightComponent* highlight = shop.SetGuideMode(button, 3);
        // An object already in guide mode is refused, and keeps the order it was first given.
        EXPECT_EQ(shop.SetGuideMode(button, 4), nullptr);
        for (int raise = 0; raise < raises; ++raise)
            highlight->SetHeightLight();
        EXPECT_EQ(own.SortingOrder(), raises > 0 ? 3 : 7);
        shop.CancelGuideModel(&button);
        Step();
        EXPECT_EQ(own.SortingOrder(), 7);
        EXPECT_EQ(own.SortingLayerName(), "Default");
        EXPECT_FALSE(own.OverrideSorting() || button.GetComponent<GraphicRaycaster>());
    }
}

TEST_F(GuideOverlay, ItemPathsCountFromZeroAndNest) {
    UIWindowBase& shop = OpenShop();
    AddRows(shop);
    // GetItemByIndex counts from one and guide paths from zero, so item 2 here is "Row_Item[1]"
    // below.
    UIBase& second = shop.GetItemByIndex("Row_Item", 2);
    UIBase& inner = *second.CreateItem("Row_Item", second.Object(), true);
    EXPECT_EQ(shop.GetGuideDynamicCreateItem("Row_Item[1]"), &second.Object());
    EXPECT_EQ(shop.GetGuideDynamicCreateItem("Row_Item[1].Row_Item[0].Btn_Row"),
              &inner.GetGameObject("Btn_Row"));
    // Empty, without an index, past the two rows, not a number, and not closed: each is reported
    // as one error and none throws.
    for (const char* wrong : {"", "Row_Item", "Row_Item[2]", "Row_Item[x]", "Row_Item[1"}) {
        shop.SetItemGuideMode(wrong, 1);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("GetGuideDynamicCreateItem"))) << wrong;
    }

    inner.SetSelfGuideMode(1);
    // Called on the shop, yet it must also clear the item nested inside a row.
    shop.ClearGuideModel();
    EXPECT_THAT(inner.GetHeightLightObjects(), IsEmpty());
}

TEST_F(GuideOverlay, ARectangleShrinksOnRealTimeWhileTheGameStandsStill) {
    UIWindowBase& shop = OpenShop();
    shop.SetActive("Img_Hole", true);
    auto& hole = shop.Get<RectGuidanceController>("Img_Hole");
    const Material& material = *shop.GetImage("Img_Hole").GetMaterial();
    // Without a target the mask has no hole, so even the button that is highlighted later cannot
    // be tapped.
    EXPECT_FALSE(player.CanTap("Btn_Buy"));

    FrameTime::SetScale(0);
    hole.SetTarget(shop.GetTransform("Btn_Buy"), true, 1);
    // The length of (290, 1560), about 1587. Fifteen frames later the half width must be midway
    // between that and the final 200, about 893.
    const float start = Vector2{540 - 250, 960 + 600}.Length();
    EXPECT_NEAR(material.GetVector("_Center").x, -250, 0.01);
    Step(15);
    EXPECT_NEAR(material.GetFloat("_SliderX"), (start + 200) / 2, 1);
    Wait(0.6);
    EXPECT_NEAR(material.GetFloat("_SliderX"), 200, 0.01);
    EXPECT_NEAR(material.GetFloat("_SliderY"), 70, 0.01);
    player.Screenshot("guide_rectangle");
    // The hole ends 200 from the centre: the tap at 205 is stopped and the one at 195 goes
    // through. Together with the blocked tap on Btn_BuyMore that leaves one entry.
    for (const float fromCentre : {205.f, 195.f})
        player.TapAt(Player::CenterOf(player.Get("Btn_Buy")) + Vector2{fromCentre, 0});
    TapOver("Btn_BuyMore");
    EXPECT_THAT(taps, ElementsAre("Btn_Buy"));

    FrameTime::SetScale(1);
    hole.SetTarget(shop.GetTransform("Btn_Gift"), false, 1);
    Step(5);
    // Clears the target while the hole is still shrinking. Were the animation to go on, the value
    // would have moved away from 1500 within the next five frames.
    hole.ClearTaget();
    Step(5);
    EXPECT_EQ(material.GetFloat("_SliderX"), 1500);
}

TEST_F(GuideOverlay, TheCircleSettlesOnItsMarkerAndAsksForOneHand) {
    auto& window = Open<Guide3DMaskWindow>();
    std::vector<std::string> hands;
    FrameworkBoot::Event().Subscribe<ShowGuideHandEventArgs>(
        [&](const ShowGuideHandEventArgs& e) { hands.push_back(e.handAnimGameobjectName); });

    // Repeated and then cleared before it settles, this target must not ask for a hand. Only the
    // later one, with the other hand, may do so, and just once.
    window.SetCircleTarget(HandType::Point2TopLeft, false, 0.3f);
    window.SetCircleTarget(HandType::Point2TopLeft, false, 0.3f);
    window.ClearCircleTarget();
    // Moves the marker, not the window; the centre checked at the end has to follow it to -300.
    window.SetTargetPosition(window.Transform().Position() + Vector3{100, -300, 0});
    window.SetCircleTarget(HandType::Point2TopRight, false, 0.3f);
    Wait(3);
    EXPECT_THAT(hands, ElementsAre("Hand2RTop"));
    const Material& material = *window.GetImage("Img_bg").GetMaterial();
    // The circle encloses a square reaching 130 each way, so its radius is 130 times the root of
    // 2, about 183.8.
    EXPECT_NEAR(material.GetFloat("_Slider"), (Vector2{130, 130}.Length()), 0.1);
    EXPECT_NEAR(material.GetVector("_Center").y, -300, 0.01);
}

TEST_F(GuideOverlay, TipsReplaceEachOtherAndHandsAndEffectsComeBack) {
    UIWindowBase& shop = OpenShop();
    auto& window = dynamic_cast<GuideWindowBase&>(Open("GuideWindow"));
    // The long tip is replaced at once; if it were still being written, its characters would turn
    // up in the text read two seconds later.
    window.ShowDefaultTips("这是一条很长很长的旧提示", {});
    window.ShowTips("新", {}, {"", "Text_midTip"}, {"", "中"});
    // The hands differ in name and in the last argument. When the button moves, one goes along and
    // the other stays, which leaves them 50 apart.
    window.ShowGuideUIByObject("Hand", shop, "Btn_Gift", {}, true);
    window.ShowGuideUIByObject("Hand2RTop", shop, "Btn_Gift", {}, false);
    shop.SetAnchoredPosition("Btn_Gift", 0, 50);
    Wait(2);
    EXPECT_EQ(player.Read("Text_tip") + player.Read("Text_midTip"), "新中");
    EXPECT_NEAR(Player::CenterOf(player.Get("Hand")).y - Player::CenterOf(player.Get("Hand2RTop")).y, 50,
                0.01);
    window.HideAllGuideUI();
    // Hiding also brings a hand back under its own window, so it does not stay with the shop.
    EXPECT_EQ(player.Get("Hand").Parent(), window.UIRoot());

    // Nothing is loaded yet, so the calls return null. The two for Sparkle are still honoured once
    // the load ends, which with the direct one below makes three.
    for (const char* name : {"Sparkle", "Sparkle", "Nothing"})
        EXPECT_EQ(window.CreateEffect(name), nullptr);
    Wait(0.5);
    EXPECT_THAT(TakeErrors(),
                testing::Contains("CreateEffect 加载失败，查看资源是否存在，格式是否正确:Nothing"));
    window.CreateEffect("Sparkle", shop, {0, 100, 0}, true);
    EXPECT_TRUE(player.Sees("GuidedWindow/Sparkle"));
    const SpawnPool& pool = *UIManager::UIPoolGroup().FindPool("Sparkle");
    EXPECT_EQ(pool.SpawnedCount(), 3);
    window.ClearEffect();
    // Cleared effects go back to the pool for reuse and are not destroyed.
    EXPECT_EQ(pool.IdleCount(), 3);

    // The first request logs an error, yet the effect appears; a second request is then served at
    // once.
    window.CreateEffect("Renamed");
    Wait(0.5);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("请先load好资源 Renamed"));
    EXPECT_TRUE(player.Sees("GuideWindow/Renamed"));
    EXPECT_NE(window.CreateEffect("Renamed"), nullptr);
}

} // namespace
} // namespace sorrelwick::test
