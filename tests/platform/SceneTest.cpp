/*
 * Checks the life of scene objects from creation to destruction, along with rectangles, routines,
 * delays and posted actions. A component that writes each of its hooks into a string turns their
 * order into a text that can be compared. Time moves only when a test steps or waits, so what has
 * happened between two checks is fixed, except where another thread posts.
 */
#include "platform/loop/FrameTime.h"
#include "platform/scene/SceneGraph.h"
#include "support/RunFixture.h"

#include <algorithm>
#include <thread>

namespace sorrelwick::test {
namespace {

/// Writes down its hooks.
struct Diarist : Component {
    // Keeps a reference, so the string has to outlive the component, whose last hooks write to it
    // during destruction.
    explicit Diarist(std::string& diary) : diary(diary) {}

    void Awake() override { diary += "awake "; }
    void OnEnable() override { diary += "enable "; }
    void Start() override { diary += "start "; }
    void Update() override {
        diary += "update ";
        onUpdate();
    }
    void OnDisable() override { diary += "disable "; }
    void OnDestroy() override {
        diary += "destroy ";
        onDestroy();
    }
    void OnApplicationQuit() override { diary += "quit "; }

    std::string& diary;
    Action onUpdate, onDestroy;
};

class SceneTest : public RunFixture {
protected:
    Diarist& AddDiarist(SceneObject* parent = nullptr) {
        return SceneObject::Create("Diarist", parent).AddComponent<Diarist>(diary);
    }
    // Empties the diary as it reads, so each check sees what was written since the last one.
    std::string ReadDiary() { return std::exchange(diary, {}); }

    std::string diary;
};

TEST_F(SceneTest, HooksFollowActivityAndDestructionWaitsForTheEndOfTheFrame) {
    SceneObject& parent = SceneObject::Create("Parent");
    parent.SetActive(false);
    const Ref<Diarist> diarist = AddDiarist(&parent);
    // Under an inactive parent not even Awake runs, and the object cannot be found by name.
    Step();
    EXPECT_EQ(ReadDiary(), "");
    EXPECT_EQ(SceneObject::Find("Diarist"), nullptr);

    parent.SetActive(true);
    Step(2);
    // Disabling runs its hook at once, and the next step adds no update. Enabling again brings
    // "enable" but no second "awake" or "start".
    diarist->SetEnabled(false);
    Step();
    diarist->SetEnabled(true);
    EXPECT_EQ(ReadDiary(), "awake enable start update update disable enable ");
    EXPECT_EQ(SceneObject::Find("Parent/Diarist"), &diarist->Object());

    // Destroy only marks the object: the handle stays valid, and one more update runs before the
    // hooks of the end.
    parent.Destroy();
    EXPECT_TRUE(diarist);
    Step();
    EXPECT_EQ(ReadDiary(), "update disable destroy ");
    EXPECT_FALSE(diarist);
}

TEST_F(SceneTest, AComponentMayDestroyItselfAndItsParentFromItsOwnHooks) {
    const Ref<SceneObject> parent = SceneObject::Create("Parent");
    Diarist& diarist = AddDiarist(parent.Get());
    diarist.onUpdate = [&] {
        // The hooks run inside this call, yet the component and the running lambda must stay in
        // memory until the lambda returns, as the next line reads them.
        diarist.Object().DestroyImmediate();
        diarist.diary += "still readable";
    };
    // Destroys the parent while its child is already being destroyed; the child's hooks must not
    // run twice.
    diarist.onDestroy = [&] { parent->DestroyImmediate(); };
    Step(2);
    EXPECT_EQ(ReadDiary(), "awake enable start update disable destroy still readable");
    EXPECT_TRUE(SceneGraph::Current().Roots().empty());
}

TEST_F(SceneTest, AThrowingCallbackCostsOneLine) {
    AddDiarist().onUpdate = [] { throw std::runtime_error("oops"); };
    // Overwrites the diary, so the result is exactly "went on" only if this component updates
    // after the one that throws, in the same frame.
    AddDiarist().onUpdate = [&] { diary = "went on"; };
    Step();
    EXPECT_EQ(diary, "went on");
    EXPECT_EQ(console.Take(LogType::Exception), std::vector<std::string>{"oops"});
}

TEST_F(SceneTest, TheQuitNoticeComesBeforeADestructionOfTheSameFrame) {
    Diarist& diarist = AddDiarist();
    diarist.onUpdate = [&] {
        // Asked for before the quit, but carried out at the end of the frame, so the component
        // still hears "quit".
        diarist.Object().Destroy();
        App().Quit();
    };
    App().Run();
    EXPECT_EQ(diary, "awake enable start update quit disable destroy ");
}

TEST_F(SceneTest, OnlyMarkedObjectsSurviveTheirScene) {
    const Ref<SceneObject> passing = SceneObject::Create("Passing");
    const Ref<SceneObject> lasting = SceneObject::Create("Lasting");
    lasting->SurviveSceneChanges();
    SceneGraph::Current().DestroyScene("Boot");
    EXPECT_FALSE(passing);
    EXPECT_TRUE(lasting);
}

TEST_F(SceneTest, RectanglesFollowTheirParentAndReparentingCanKeepTheWorldPose) {
    SceneObject& panel = SceneObject::Create("Panel");
    RectTransform& bar = SceneObject::Create("Bar", &panel).Transform();
    // Anchored along the parent's whole top edge, so the offsets count from there. The panel has
    // no size yet: the width is 0 - 10 - 10 = -20 and the height 0 + 50.
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetOffsets({10, -50}, {-10, 0});
    EXPECT_EQ(bar.Size(), (Vector2{-20, 50}));

    panel.Transform().SetSizeDelta({400, 200});
    panel.Transform().SetLocalScale(Vector3::All(2));
    // In the panel the bar spans 400 - 20 = 380 across and 50 to 100 in height; the scale of 2
    // doubles that to -380..380 and 100..200. Corner 0 is the lower left, corner 2 the upper
    // right.
    EXPECT_EQ(bar.WorldCorners()[0], (Vector3{-380, 100, 0}));
    EXPECT_EQ(bar.WorldCorners()[2], (Vector3{380, 200, 0}));

    bar.Object().SetParent(nullptr, Keep::WorldPose);
    // The middle of 100 and 200. The scale that came from the panel moves into the bar itself.
    EXPECT_EQ(bar.Position(), (Vector3{0, 150, 0}));
    EXPECT_EQ(bar.LocalScale(), Vector3::All(2));
    // An object cannot become a child of its own descendant, as that would close a loop.
    EXPECT_THROW(panel.SetParent(&SceneObject::Create("Inner", &panel)), std::logic_error);
}

// Runs up to its first wait within the call. The loop has no exit, so the routine ends only from
// outside, and the string must live until then.
Routine Narrate(std::string* diary) {
    *diary += "first ";
    co_await EndOfFrame();
    *diary += "drawn ";
    co_await WaitSeconds(1);
    *diary += "waited ";
    for (;;) {
        co_await NextFrame();
        *diary += "again ";
    }
}

TEST_F(SceneTest, ARoutineStartsAtOnceAndEndsWhenItsHostIsDeactivated) {
    // Takes the hooks of the host's component, leaving the diary to the routine alone.
    std::string unread;
    SceneObject& host = SceneObject::Create("Host");
    host.AddComponent<Diarist>(unread).StartRoutine(Narrate(&diary));
    EXPECT_EQ(ReadDiary(), "first ");
    Wait(0.9);
    EXPECT_EQ(ReadDiary(), "drawn ");
    // The delay ends between 0.9 and 1.1 seconds. Stopping at the first new word makes the two
    // steps after it give exactly two "again".
    ASSERT_TRUE(WaitUntil([&] { return !diary.empty(); }, 0.2));
    Step(2);
    EXPECT_EQ(ReadDiary(), "waited again again ");

    host.SetActive(false);
    // Activating the host again does not bring the routine back.
    host.SetActive(true);
    Step();
    EXPECT_EQ(ReadDiary(), "");
    // The component writes to `unread`, a local, so it must be gone before the test returns.
    host.DestroyImmediate();
}

TEST_F(SceneTest, ATimeScaleOfZeroStopsFixedStepsButNotRealDelays) {
    int fixedSteps = 0;
    App().On(Phase::FixedUpdate) += [&] { ++fixedSteps; };
    Wait(1);
    // One second at a fixed step of 0.02 seconds.
    EXPECT_EQ(fixedSteps, 50);

    FrameTime::SetScale(0);
    // Posted first but due last, so the order must follow the due times. After 0.4 seconds only
    // the delay of 0.1 has ended, after 0.6 both have.
    Application::PostDelayed(0.5, [&] { diary += "late "; });
    Application::PostDelayed(0.1, [&] { diary += "early "; });
    Wait(0.4);
    EXPECT_EQ(diary, "early ");
    Wait(0.2);
    EXPECT_EQ(diary, "early late ");
    EXPECT_EQ(fixedSteps, 50);
    // Scaled time stands still at the one second that passed before the scale became 0.
    EXPECT_NEAR(FrameTime::SinceStart(), 1, 1e-6);
}

using LoopThreads = RunFixture;

TEST_F(LoopThreads, PostedActionsRunOnTheMainThreadInOrder) {
    std::vector<int> received;
    std::jthread poster([&] {
        // Needs no lock around `received`, since the posted actions, not this thread, fill it.
        for (int i = 0; i < 1000; ++i)
            Application::Post([&, i] { received.push_back(i); });
    });
    Step(10);
    // The steps above may overlap with the posting. After the join nothing more can arrive, so one
    // further step delivers the rest.
    poster.join();
    Step();
    EXPECT_EQ(received.size(), 1000u);
    EXPECT_TRUE(std::ranges::is_sorted(received));
}

} // namespace
} // namespace sorrelwick::test
