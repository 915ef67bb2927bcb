#include "Probes.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/display/Screen.h"
#include "platform/pool/PoolGroup.h"
#include "resources/request/AssetRequest.h"
#include "ui/popup/MessageBox.h"
#include "ui/window/UILayerManager.h"
#include "ui/window/UIStackManager.h"
#include "ui/window/UISystemEvent.h"

namespace sorrelwick::test {
namespace {

using WindowManager = ProbeFixture;

TEST_F(WindowManager, HooksAndEventsComeInOrderFromCreationToDestruction) {
    const char* const events[] = {"open",    "opened",  "close",    "closed",  "hide",    "show",  "init",
                                  "destroy", "refresh", "entering", "entered", "exiting", "exited"};
    for (int i = 0; i < std::ssize(events); ++i)
        UISystemEvent::RegisterAllUIEvent(static_cast<UIEvent>(i), Noting(events[i]));
    UISystemEvent::RegisterEvent("Probe_Window", UIEvent::OnOpened, Noting("by name"));
    UISystemEvent::RegisterEvent("Another", UIEvent::OnOpened, Noting("another's"));

    EXPECT_EQ(UIManager::OpenUIWindow<Probe_Window>({}, Noting("first")), nullptr);
    EXPECT_EQ(UIManager::OpenUIWindow<Probe_Window>({}, Noting("dropped")), nullptr);
    EXPECT_TRUE(UIManager::GeIsCreating("Probe_Window"));
    player.WaitFor("Probe_Window");
    EXPECT_THAT(Probes().Take(), ElementsAre("init", "Init", "open", "Open", "opened", "by name", "entering",
                                             "entered", "Entered", "first"));

    EXPECT_EQ(UIManager::HideUI<Probe_Window>()->Status(), WindowStatus::Hide);
    EXPECT_FALSE(player.Sees("Probe_Window"));
    EXPECT_EQ(UIManager::ShowUI<Probe_Window>()->Status(), WindowStatus::Open);
    EXPECT_THAT(Probes().Take(), ElementsAre("hide", "Hide", "show", "Show"));

    UIManager::CloseAndDestroyUIWindow<Probe_Window>(true, {}, Noting("done"));
    EXPECT_THAT(Probes().Take(), ElementsAre("exiting", "exited", "Exited", "close", "Close", "closed",
                                             "destroy", "Destroy", "done"));
    Step();
    EXPECT_EQ(player.Find("Probe_Window"), nullptr);
    EXPECT_FALSE(UIManager::UIPoolGroup().HasPool("Probe_Window"));
    EXPECT_TRUE(UIManager::GetIsExits("Probe_Window"));
}

TEST_F(WindowManager, AListenerCanBeRemovedAndAMissingOneIsReported) {
    const UICallBack listener = Noting("heard");
    UISystemEvent::RemoveEvent("Probe_Window", UIEvent::OnOpened, listener);
    UISystemEvent::RemoveAllUIEvent(UIEvent::OnOpened, listener);
    UISystemEvent::RegisterEvent("Probe_Window", UIEvent::OnOpened, listener);
    UISystemEvent::RegisterAllUIEvent(UIEvent::OnOpened, listener);
    UISystemEvent::RemoveEvent("Probe_Window", UIEvent::OnOpened, listener);
    UISystemEvent::RemoveAllUIEvent(UIEvent::OnOpened, listener);
    Open<Probe_Window>();
    EXPECT_THAT(Probes().Take(), ElementsAre("Init", "Open", "Entered"));
    EXPECT_THAT(TakeErrors(), ElementsAre("RemoveEvent 不存在的事件！ UIName Probe_Window UIEvent OnOpened",
                                          "RemoveAllUIEvent don't exits: OnOpened"));
}

TEST_F(WindowManager, WindowsAndPopupsOutliveTheirScene) {
    Open<Probe_Window>();
    MessageBox::Show("提示", "");
    SceneGraph::Current().DestroyScene(SceneGraph::Current().ActiveScene());
    Wait(0.3);
    player.Tap("MessageBox/Ok");
    Wait(0.3);
    EXPECT_TRUE(player.CanTap("Probe_Window/Btn_Ok"));
}

TEST_F(WindowManager, ALimitRefusesMoreAndAClosedWindowIsReused) {
    UIManager::UIRestrict() = {{"Probe_Window", 1}, {"FixedProbe", 0}};
    auto& window = Open<Probe_Window>({1});
    EXPECT_EQ(UIManager::OpenUIWindow<Probe_Window>({2}), nullptr);
    EXPECT_EQ(window.OpenParam<int>(0), 1);

    UIManager::CloseUIWindow(window, false, {"bye"});
    EXPECT_EQ(window.Status(), WindowStatus::Close);
    EXPECT_EQ(window.CloseParams().at(0).ToString(), "bye");
    EXPECT_EQ(UIManager::GetNormalUICount(), 0);
    EXPECT_EQ(UIManager::CreateUIWindowFromPool("Probe_Window"), nullptr);
    EXPECT_EQ(UIManager::OpenUIWindow<Probe_Window>({3}), &window);
    EXPECT_EQ(window.OpenParam<int>(0), 3);

    UIManager::OpenUIWindow("FixedProbe");
    Step(10);
    EXPECT_EQ(UIManager::GetUI("FixedProbe"), nullptr);
}

TEST_F(WindowManager, TemplatesComeFromBundlesOrResourcesAndMayBeAskedForTwice) {
    const auto request = UIManager::CreateUIWindow<Probe_Window>();
    UIManager::OpenUIWindowSync<Probe_Window>();
    UIManager::OpenUIWindowFromResourcesAsync("BuiltInProbe");
    player.WaitFor("Probe_Window");
    player.WaitFor("BuiltInProbe");
    EXPECT_NE(UIManager::GetHideUI<Probe_Window>(), nullptr);
    EXPECT_EQ(UIManager::CreateUIWindow<Probe_Window>(), nullptr);
    EXPECT_THAT(TakeErrors(), IsEmpty());

    UIManager::DestroyAllHideUI();
    UIManager::CloseAndDestroyUIWindow<Probe_Window>();
    EXPECT_EQ(request->RefCount(), 0);
}

TEST_F(WindowManager, AFailedLoadOrInitIsReportedAndBlocksNothing) {
    UIManager::UICustomPath()["Probe_Window"] = "Assets/Nowhere.prefab";
    UIManager::OpenUIWindow<Probe_Window>({}, Noting("opened"));
    Step(3);
    EXPECT_THAT(TakeErrors(), ::testing::Contains(HasSubstr("->Probe_Window<-")));

    UIManager::UICustomPath().erase("Probe_Window");
    Probes().onHook = [](UIWindowBase& window, std::string_view) { window.GetText("Txt_Missing"); };
    UIManager::OpenUIWindow<Probe_Window>({}, Noting("opened"));
    Step(10);
    EXPECT_THAT(console.Take(LogType::Exception),
                ElementsAre(HasSubstr("Probe_Window dont find ->Txt_Missing<-")));
    EXPECT_FALSE(player.Sees("Btn_Ok"));
    EXPECT_THAT(Probes().Take(), ElementsAre("Init"));

    Probes().onHook = {};
    EXPECT_NE(UIManager::OpenUIWindow<Probe_Window>(), nullptr);
}

TEST_F(WindowManager, LayersCoverEachOtherWhateverTheOrderOfOpening) {
    auto& popUp = Open<AnimatedProbe>();
    auto& first = Open<Probe_Window>();
    auto& second = Open<Probe_Window>();
    EXPECT_TRUE(player.CanTap("AnimatedProbe/Btn_Ok"));
    EXPECT_FALSE(player.CanTap("Probe_Window/Btn_Ok"));

    UIManager::CloseUIWindow(popUp, false);
    first.Close();
    UIManager::OpenUIWindow<Probe_Window>();
    EXPECT_GT(first.Object().SiblingIndex(), second.Object().SiblingIndex());
    EXPECT_EQ(first.Transform().Size(), (Vector2{1080, 1920}));

    EXPECT_THAT(UIManager::GetCameraNames(), ElementsAre("UICamera"));
    EXPECT_EQ(ErrorOf([&] { UIManager::ChangeUICamera(first, "Side"); }), "Dont Find UILayerData by Side");
    EXPECT_EQ(ErrorOf([] { UIManager::CloseLastUI(UIType::GameUI); }),
              "CloseLastUIWindow does not support GameUI");
}

TEST_F(WindowManager, TheOthersAreHiddenAndShownButStayOpen) {
    UIWindowBase& kept = Open("Probe_Window");
    UIWindowBase& other = Open("FixedProbe");
    UIManager::HideOtherUI<Probe_Window>();
    EXPECT_TRUE(kept.Object().IsActiveSelf());
    EXPECT_FALSE(other.Object().IsActiveSelf());
    EXPECT_TRUE(other.IsOpen());

    UIManager::HideUI(kept);
    UIManager::ShowOtherUI<Probe_Window>();
    EXPECT_EQ(kept.Status(), WindowStatus::Hide);
    EXPECT_TRUE(other.Object().IsActiveSelf());
}

TEST_F(WindowManager, AWindowMovesToAnotherCameraAndBackAndAnIncompleteEntryIsReported) {
    UIWindowBase& window = Open("Probe_Window");
    SceneObject* const home = window.Object().Parent();
    SceneObject& side = SceneObject::Create("Side");
    side.SetActive(false);
    auto& layers = side.AddComponent<UILayerManager>();
    layers.uiCameraList = {UIManager::GetUILayerManager().GetUICameraDataByKey({}),
                           {.key = "Side", .root = side, .layerParents = {side, side, side, nullptr, side}}};
    side.SetActive(true);
    EXPECT_THAT(TakeErrors(), ElementsAre("UILayerManager :Camera is null!  key : Side index : 1",
                                          "UILayerManager :TopbarLayerParent is null! key : Side index : 1"));

    UIManager::SetUILayerManager(layers);
    UIManager::ChangeUICamera(window, "Side");
    EXPECT_EQ(window.Object().Parent(), &side);
    UIManager::ResetUICamera(window);
    EXPECT_EQ(window.Object().Parent(), home);
    EXPECT_EQ(ErrorOf([&] { UIManager::ChangeUICamera(window, "side"); }), "Dont Find UILayerData by side");
}

TEST_F(WindowManager, AnAnimatedWindowFinishesOpeningAndClosingWithItsView) {
    auto& window = Open<AnimatedProbe>();
    UIManager::CloseUIWindow(window, true, {}, Noting("closed"));
    Probes().Take();
    Step(2);
    EXPECT_EQ(window.Status(), WindowStatus::CloseAnim);
    EXPECT_TRUE(player.Sees("AnimatedProbe"));
    EXPECT_THAT(ErrorOf([&] { UIManager::CloseUIWindow(window); }),
                HasSubstr("RemoveUI error dont find UI: ->"));
    EXPECT_FALSE(UIManager::CloseIfOpen<AnimatedProbe>());
    Wait(0.2);
    EXPECT_THAT(Probes().Take(), ElementsAre("Exited", "Close", "closed"));

    UIManager::OpenUIWindow<AnimatedProbe>({}, Noting("opened"));
    Step(2);
    EXPECT_EQ(window.Status(), WindowStatus::OpenAnim);
    Wait(0.2);
    EXPECT_THAT(Probes().Take(), ElementsAre("Open", "Entered", "opened"));
}

TEST_F(WindowManager, AnEnterAnimationOutlastsACloseButNotTheNextOpen) {
    auto& window = Open<AnimatedProbe>();
    UIManager::CloseUIWindow(window, false);
    UIManager::OpenUIWindow<AnimatedProbe>({}, Noting("late"));
    UIManager::CloseUIWindow(window, false);
    Wait(0.3);
    EXPECT_EQ(Probes().Take().back(), "late");
    EXPECT_FALSE(player.Sees("AnimatedProbe"));

    UIManager::OpenUIWindow<AnimatedProbe>({}, Noting("stale"));
    Step(2);
    window.Close();
    Wait(0.3);
    Probes().Take();
    UIManager::OpenUIWindow<AnimatedProbe>({}, Noting("fresh"));
    Wait(0.3);
    EXPECT_THAT(Probes().Take(), ElementsAre("Open", "Entered", "fresh"));
}

TEST_F(WindowManager, ATwinOpenedDuringAnExitHasItsOwnKeyAndKeepsThePool) {
    const Ref leaving = Open<AnimatedProbe>();
    UIManager::CloseAndDestroyUIWindow<AnimatedProbe>();
    const Ref twin = UIManager::OpenUIWindow<AnimatedProbe>();
    EXPECT_NE(twin->UIEventKey(), leaving->UIEventKey());
    Wait(0.5);
    EXPECT_EQ(twin->Status(), WindowStatus::Open);
    EXPECT_TRUE(player.CanTap("AnimatedProbe/Btn_Ok"));
    EXPECT_EQ(UIManager::GetHideUI<AnimatedProbe>(), nullptr);
    EXPECT_EQ(&UIManager::GetUIWindowByEventKey(twin->UIEventKey()), twin.Get());
}

TEST_F(WindowManager, DestroyingNothingDoesNotDoomTheNextClose) {
    UIManager::CloseAndDestroyUIWindow<Probe_Window>();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("CloseUIWindow Error UI ->Probe_Window<-  not Exist!")));
    Open<Probe_Window>().Close();
    EXPECT_NE(UIManager::GetHideUI<Probe_Window>(), nullptr);
}

TEST_F(WindowManager, AnyHookMayCloseDestroyOrReopenItsOwnWindow) {
    const std::pair<const char*, ActionOf<UIWindowBase&>> deeds[] = {
        {"close", [](UIWindowBase& ui) { ui.Close(); }},
        {"destroy", &UIManager::DestroyUI},
        {"close and destroy", [](UIWindowBase& ui) { UIManager::CloseAndDestroyUIWindow(ui.Name(), false); }},
        {"reopen", [](UIWindowBase& ui) {
             UIManager::CloseIfOpen(ui.Name(), false);
             UIManager::OpenUIWindow(ui.Name());
         }}};

    for (const std::string name : {"Probe_Window", "AnimatedProbe"}) {
        for (const std::string_view hook : {"Open", "Entered", "Exited", "Close"}) {
            for (const auto& [what, deed] : deeds) {
                SCOPED_TRACE(Format("{0}: {1} in {2}", name, what, hook));
                bool isDone = false;
                Probes().onHook = [&, &deed = deed](UIWindowBase& ui, std::string_view now) {
                    if (now == hook && !std::exchange(isDone, true))
                        deed(ui);
                };
                UIManager::OpenUIWindow(name);
                Wait(0.5);
                for (int i = 0; i < 2; ++i) {
                    UIManager::CloseAllUI();
                    Wait(0.3);
                }
                EXPECT_TRUE(isDone);
                EXPECT_FALSE(player.Sees(name + "/Btn_Ok"));
                EXPECT_EQ(UIManager::GetNormalUICount() + UIManager::GetUIStackManager().Count(UIType::PopUp),
                          0);
            }
        }
    }
}

TEST_F(WindowManager, DestroyingDuringAnAnimationEndsIt) {
    Open<AnimatedProbe>();
    UIManager::OpenUIWindow<AnimatedProbe>({}, Noting("opened"));
    Step(2);
    Probes().Take();
    UIManager::DestroyAllUI();
    UIManager::UIPoolGroup().DestroyPool("AnimatedProbe");
    Wait(0.5);
    EXPECT_THAT(Probes().Take(), ElementsAre("Destroy", "Destroy"));
    EXPECT_EQ(UIManager::GetUIStackManager().Count(UIType::PopUp), 0);
    EXPECT_FALSE(UIManager::GetIsExits("AnimatedProbe"));
}

TEST_F(WindowManager, ThrowingHooksAndCallbacksAreLoggedAndTheCloseGoesOn) {
    auto& window = Open<Probe_Window>();
    Probes().onHook = [](UIWindowBase&, std::string_view hook) {
        if (hook == "Close")
            throw std::runtime_error("in the hook");
    };
    UIManager::CloseUIWindow(window, true, {}, [](UIWindowBase&, const UIParams&) {
        throw std::runtime_error("in the callback");
    });
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Probe_Window OnClose Exception: in the hook"),
                                          HasSubstr("in the callback")));
    EXPECT_TRUE(UIManager::GetIsExitsHide(window));
}

TEST_F(WindowManager, EscapeAsksTheLayersFromTheFrontUntilOneTakesIt) {
    Open("GameProbe");
    static_cast<Probe_Window&>(Open("FixedProbe")).closesOnEscape = false;
    UIManager::HideUI(Open<Probe_Window>());
    static_cast<Probe_Window&>(Open("TopBarProbe")).closesOnEscape = false;
    Open<AnimatedProbe>();
    const auto press = [this] {
        Probes().Take();
        player.PressBack();
        auto steps = Probes().Take();
        std::erase_if(steps, [](const std::string& step) { return !step.starts_with("Escape"); });
        return steps;
    };

    EXPECT_THAT(press(), ElementsAre("Escape:AnimatedProbe"));
    EXPECT_THAT(press(), IsEmpty()) << "the pop-up is still fading";
    Wait(0.2);
    EXPECT_THAT(press(), ElementsAre("Escape:TopBarProbe", "Escape:Probe_Window"));
    EXPECT_THAT(press(), ElementsAre("Escape:TopBarProbe", "Escape:FixedProbe"));

    UIManager::OpenUIWindow<Probe_Window>();
    Wait(0.2);
    UIManager::OpenUIWindow<Probe_Window>();
    Wait(0.15);
    EXPECT_FALSE(Input::Current().isWebViewEscapeOn);
    EXPECT_THAT(press(), IsEmpty()) << "too soon after the latest open";
    Wait(0.2);
    EXPECT_THAT(press(), ElementsAre("Escape:TopBarProbe", "Escape:Probe_Window"));
}

TEST_F(WindowManager, WindowsFitBelowANotchAndGrowOnceOnATallScreen) {
    const struct {
        int height;
        float notch, allowance, top, scale;
    } cases[] = {
        {1920, 0, 0, 0, 1}, {1600, 60, 0, -100, 1}, {2400, 120, 0, -120, 1.25f}, {1920, 120, 20, -100, 1}};

    for (const auto& c : cases) {
        Restart();
        OffscreenDisplay::Install(1080, c.height);
        Screen::SetSafeArea({0, 0, 1080, c.height - c.notch});
        Probes().onHook = [&c](UIWindowBase& ui, std::string_view) {
            static_cast<Probe_Window&>(ui).notchAllowance = c.allowance;
        };
        auto& window = Open<Probe_Window>();
        UIManager::DestroyUI(window);
        ASSERT_EQ(&Open<Probe_Window>(), &window);
        EXPECT_EQ(window.UIRoot()->Transform().OffsetMax().y, c.top);
        EXPECT_FLOAT_EQ(window.GetTransform("Img_Back").LocalScale().x, c.scale);
    }
}

} // namespace
} // namespace sorrelwick::test
