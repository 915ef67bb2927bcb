/*
 * Tests what a window offers its own code: named children, open parameters, bus listeners, guarded
 * buttons, reusable items and cached assets. The tests open a probe window on the real window
 * manager, act through its methods or the player's taps, and compare the state, the notes of the
 * probes and the logged errors. Loads finish some frames after the request, so several tests ask,
 * step and ask again.
 */
#include "Probes.h"
#include "kernel/FrameworkConstant.h"
#include "kernel/event/IEventManager.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "resources/Assets.h"
#include "ui/element/UITools.h"

namespace sorrelwick::test {
namespace {

struct RungEventArgs {
    int times = 0;
};

using Element = ProbeFixture;

TEST_F(Element, NamedChildrenAreFoundAndMistakesNameTheWindow) {
    auto& window = Open<Probe_Window>();
    // The text holds a backslash and an "n" as two characters; the label shows a real line break.
    window.SetText("Txt_Ok", "上\\n下");
    EXPECT_EQ(player.Read("Btn_Ok"), "上\n下");
    EXPECT_TRUE(window.HaveObject("Plain"));
    // Go_Inner exists, but belongs to Go_Nested and is reached through that element, as the next
    // check does.
    for (const char* unlisted : {"root", "Txt_Twin", "Go_Inner"})
        EXPECT_FALSE(window.HaveObject(unlisted)) << unlisted;
    // Each level adds its name and id, "name@id", and the levels are joined with underscores.
    EXPECT_EQ(window.GetUIBase("Go_Nested").GetUIBase("Go_Inner").UIEventKey(),
              "Probe_Window@0_Go_Nested@0_Go_Inner@0");

    // The name stays listed after its object is gone, which is why the last check below gets "is
    // null" where an unknown name gets "dont find".
    window.GetGameObject("Img_Hold").DestroyImmediate();
    EXPECT_EQ(ErrorOf([&] { window.GetButton("Txt_Ok"); }), "Probe_Window GetButton ->Txt_Ok<- is Null !");
    EXPECT_EQ(ErrorOf([&] { window.GetDragComp("Txt_Ok"); }),
              "Probe_Window GetDragComp ->Txt_Ok<- is Null !");
    EXPECT_EQ(ErrorOf([&] { window.SetActive("Nobody", true); }),
              "UIWindowBase GetGameObject error: Probe_Window dont find ->Nobody<-");
    EXPECT_EQ(ErrorOf([&] { window.GetImage("Img_Hold"); }),
              "UIWindowBase GetGameObject error: Probe_Window m_objects[Img_Hold] is null !!");
}

TEST_F(Element, OpenParametersAreChecked) {
    SceneObject& object = SceneObject::Create("Given");
    auto& window = Open<Probe_Window>({300, true, Action{}, nullptr, "元", 0.3f, UIType::PopUp, &object});

    EXPECT_EQ(window.OpenParam<int>(0), 300);
    // An int is also accepted where a float is asked for.
    EXPECT_EQ(window.OpenParam<float>(0), 300);
    EXPECT_TRUE(window.OpenParam<bool>(1));
    const Action fallback = [] {};
    // Position 2 holds an empty Action, which is a value and comes back as it is. Position 3 holds
    // nullptr, which counts as not given, so the fallback is returned.
    EXPECT_FALSE(window.OpenParam<Action>(2, fallback));
    EXPECT_TRUE(window.OpenParam<Action>(3, fallback));
    EXPECT_EQ(window.OpenParam<std::string>(4), "元");
    EXPECT_EQ(window.OpenParamAt(5).ToString(), "0.3");
    EXPECT_EQ(window.OpenParam<UIType>(6), UIType::PopUp);
    EXPECT_EQ(window.OpenParam<Ref<SceneObject>>(7).Get(), &object);

    // A fallback does not excuse a wrong type: the float at 5 is refused although 0 was offered.
    EXPECT_EQ(ErrorOf([&] { window.OpenParam<int>(5, 0); }),
              "Probe_Window open parameter 5 should be int, but is float");
    EXPECT_EQ(ErrorOf([&] { window.OpenParam<bool>(8); }),
              "Probe_Window open parameter 8 should be bool, but is absent");
    // 300 is beyond the 127 that an int8 can hold, so the result is empty and not a cut-off
    // number.
    EXPECT_FALSE(window.OpenParamAt(0).As<std::int8_t>());
}

TEST_F(Element, BusListenersLastUntilTheClose) {
    auto& window = Open<Probe_Window>();
    int heard = 0;
    // Listeners with and without the argument may stand side by side. The two calls without a
    // handler register the same thing twice, hence exactly one duplicate error.
    window.AddEventListener<RungEventArgs>([&](const RungEventArgs& rung) { heard += rung.times; });
    window.AddEventListener<RungEventArgs>([&] { heard += 100; });
    window.AddEventListener<RungEventArgs>();
    window.AddEventListener<RungEventArgs>();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("重复的事件handler")));

    // Throws away the notes made while opening, so that the list checked below starts with the
    // event.
    Probes().Take();
    UIManager::EventMgr().FireNow<RungEventArgs>(3);
    window.Close();
    UIManager::EventMgr().FireNow<RungEventArgs>(3);
    // The first event adds 3 and 100; the one fired after the close adds nothing. The single
    // "Refresh" comes from the listener registered without a handler.
    EXPECT_EQ(heard, 103);
    EXPECT_THAT(Probes().Take(), ElementsAre("Refresh", "Exited", "Close"));
}

TEST_F(Element, AGuardedButtonComesBackWithTimeOrWithTheClose) {
    auto& window = Open<Probe_Window>();
    // With the game's time at a standstill, the guard of 1 second has to run on real time: still
    // locked after 0.8, free after 1.1.
    FrameTime::SetScale(0);
    window.AddOnClickListener("Btn_Ok",
                              [&](const InputUIOnClickEvent& e) { window.BtnCanClickControl(e, 1); });
    player.Tap("Btn_Ok");
    Wait(0.8);
    EXPECT_FALSE(window.GetButton("Btn_Ok").IsInteractable());
    Wait(0.3);
    EXPECT_TRUE(window.GetButton("Btn_Ok").IsInteractable());

    // Neither button is in the window's list of names. The close must free the first at once, and
    // must cope with the second, whose object is destroyed while its guard still runs.
    auto& unlisted = SceneObject::Create("Unlisted", &window.Object()).AddComponent<Button>();
    auto& doomed = SceneObject::Create("Doomed", &window.Object()).AddComponent<Button>();
    window.BtnCanClickControl(unlisted, 3);
    window.BtnCanClickControl(doomed, 3);
    doomed.Object().DestroyImmediate();
    window.Close();
    EXPECT_TRUE(unlisted.IsInteractable());
    // Outlasts the guards of 3 seconds, so that an expiry left behind by the close would show up
    // here.
    Wait(3.1);
}

TEST_F(Element, ItemsAreLoadedKeyedAndReused) {
    auto& window = Open<Probe_Window>();
    // Both calls return null because the prefab is still loading. They leave no item behind: the
    // first one made later has id 0, as the key below shows.
    EXPECT_EQ(window.CreateItem("Row_Item", "Go_List"), nullptr);
    EXPECT_EQ(window.CreateItem("Row_Item", "Go_List"), nullptr);
    Step(10);
    UIBase* first = window.CreateItem("Row_Item", "Go_List");
    ASSERT_NE(first, nullptr);
    UIBase* cell = first->CreateItem(window.GetGameObject("Go_Cell"), first->Object(), true);
    EXPECT_EQ(cell->UIEventKey(), "Probe_Window@0_Row_Item@0_Go_Cell@0");
    // What follows the first dot is not part of the element's key, even when it contains
    // underscores.
    for (UIBase* element : {static_cast<UIBase*>(&window), first, cell})
        EXPECT_EQ(&UIManager::GetUIBaseByEventKey(element->UIEventKey() + ".Btn_Row.a_b.Click"), element);
    // Item indices count from one, so 0 finds nothing.
    EXPECT_EQ(&window.GetItemByIndex("Row_Item", 1), first);
    EXPECT_EQ(ErrorOf([&] { window.GetItemByIndex("Row_Item", 0); }),
              "Probe_Window GetItem Exception Dont find Item: Row_Item");

    int clicks = 0;
    first->AddOnClickListener("Btn_Row", [&] { ++clicks; });
    player.Tap("Go_List/Btn_Row");
    // The item leaves the window's books at once and no longer hears taps, so the count stays at
    // 1, while its object remains on screen until the half second is over.
    window.DestroyItem(*first, 0.5f);
    EXPECT_FALSE(window.GetItemIsExist("Row_Item"));
    player.Tap("Go_List/Btn_Row");
    EXPECT_EQ(clicks, 1);
    Wait(0.5);
    EXPECT_FALSE(player.Sees("Btn_Row"));

    // The destroyed item is handed out again, the same object under the next id. CleanItem starts
    // the ids from 0 again.
    EXPECT_EQ(window.CreateItem("Row_Item", "Go_List"), first);
    EXPECT_EQ(first->UIID(), 1);
    window.CleanItem();
    EXPECT_FALSE(player.CanTap("Btn_Row"));
    EXPECT_EQ(window.CreateItem("Row_Item", "Go_List")->UIID(), 0);
    EXPECT_THAT(TakeErrors(), IsEmpty());

    UITools::CreateUiItem("Row_Item", &window.GetGameObject("Plain"));
    player.WaitFor("Plain/Row_Item");
}

TEST_F(Element, TheAssetCacheReportsWhatReallyHappened) {
    auto& window = Open<Probe_Window>();
    const std::string good = FrameworkConstant::AssetPath::GetImageSprite("Temp/swatch");
    const std::string bad = FrameworkConstant::AssetPath::GetImageSprite("Temp/missing");
    std::map<std::string, std::vector<bool>> outcomes;
    const auto cache = [&](const std::string& path) {
        return window.CacheOneAsset(path, AssetType::Of<Sprite>(), [&](const std::string& done, bool isOk) {
            outcomes[done].push_back(isOk);
        });
    };

    // Both requests are made while the asset loads; neither callback may come before the load is
    // done.
    const auto loaded = cache(good);
    cache(good);
    EXPECT_THAT(outcomes, IsEmpty());
    EXPECT_EQ(window.GetCachedAssetState(good), AssetCachedState::Loading);
    const auto failed = cache(bad);
    Step(10);
    // Now the outcome is known and the callback comes within the call, for the failed asset too.
    // Three requests for the good path thus give three answers, two for the bad path give two.
    cache(good);
    cache(bad);
    EXPECT_THAT(outcomes[good], ElementsAre(true, true, true));
    EXPECT_THAT(outcomes[bad], ElementsAre(false, false));
    EXPECT_EQ(window.GetCachedAssetState(bad), AssetCachedState::LoadFail);

    window.ClearCachedAsset();
    EXPECT_EQ(window.GetCachedAssetState(good), AssetCachedState::NotLoad);
    // The failed load was held as well, and has to be let go like the good one.
    EXPECT_EQ(loaded->RefCount(), 0);
    EXPECT_EQ(failed->RefCount(), 0);

    // One request serves two images; losing the first must not keep the sprite from the second.
    UIBase::SetImageSprite({window.GetImage("Img_Hold"), window.GetImage("Img_Drag")}, good);
    window.GetGameObject("Img_Hold").Destroy();
    EXPECT_TRUE(WaitUntil([&] { return window.GetImage("Img_Drag").GetSprite() != nullptr; }));
}

} // namespace
} // namespace sorrelwick::test
