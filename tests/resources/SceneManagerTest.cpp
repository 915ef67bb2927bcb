/*
 * Drives the scene manager through whole loads, from bundles and from the packaged resources, and
 * checks what the scene graph, the callbacks and the error log show afterwards. Loading goes on
 * frame by frame, so a test asks for a scene, steps some frames and only then looks at the roots.
 * The fixture ships one bundle whose scenes are nearly empty, which leaves a scene's root, named
 * after the scene, as the thing to look for.
 */
#include "kernel/FrameworkException.h"
#include "kernel/module/FrameworkBoot.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/scene/SceneGraph.h"
#include "platform/template/Template.h"
#include "resources/Assets.h"
#include "resources/Publication.h"
#include "resources/request/SceneAssetRequest.h"
#include "resources/scene/ISceneManager.h"

namespace sorrelwick::test {
namespace {

using namespace testing;
using enum LoadSceneMode;

class Scenes : public PublicationFixture {
protected:
    void SetUp() override {
        PublicationFixture::SetUp();
        // Menu lies outside the bundles, for the built-in loads. In the bundle, Bad.scene holds a
        // lone brace, so the file is found but its content can't be parsed.
        WritePackaged("Resources/Scenes/Menu.scene", "{}");
        Start({{"scenes",
                {{"S/First.scene", "{}"},
                 {"S/Second.scene", "{}"},
                 {"S/Extra.scene", "{}"},
                 {"S/Bad.scene", "{"}}}});
    }

    static ISceneManager& Manager() { return FrameworkBoot::GetModule<ISceneManager>(); }
    ISceneManager::LoadCallback Recorder() {
        return [this](const std::string& name, bool isLoaded) {
            heard.push_back(name + (isLoaded ? " loaded" : " failed"));
        };
    }

    /// The roots that belong to a scene.
    static std::vector<std::string> Roots() {
        std::vector<std::string> names;
        for (const SceneObject* root : SceneGraph::Current().Roots())
            if (!root->SceneName().empty())
                names.push_back(root->Name());
        return names;
    }

    std::vector<std::string> heard;
};

TEST_F(Scenes, ABundleSceneCanBeHeldBackOnceItsBundlesAreLoaded) {
    SceneObject::Create("Logo");
    EXPECT_EQ(Manager().GetLoadingProgress(), 0);
    Manager().LoadScene("S/First.scene", Recorder());
    EXPECT_EQ(Manager().GetCurrentAsyncOperation(), nullptr);
    // The operation appears only after some frames, once the bundles are loaded. The test waits
    // for it before it stops the automatic activation, then steps well past the point where the
    // scene would have appeared.
    ASSERT_TRUE(WaitUntil([] { return Manager().GetCurrentAsyncOperation() != nullptr; }));
    Manager().StopAutoActiveScene();
    Step(10);
    EXPECT_EQ(Manager().GetLoadingProgress(), 1);
    EXPECT_THAT(Roots(), ElementsAre("Logo"));

    Manager().AllowSceneActivation();
    Step(2);
    // Logo is gone because the scene was loaded in the default mode, which replaces what was
    // there.
    EXPECT_THAT(Roots(), ElementsAre("First"));
    EXPECT_THAT(heard, ElementsAre("S/First.scene loaded"));
    EXPECT_EQ(Manager().GetLoadingProgress(), 1);
}

TEST_F(Scenes, ASingleSceneReplacesTheLastWithItsAdditivesAndEachIsReleasedOnce) {
    Manager().LoadScene("S/First.scene");
    Manager().LoadScene("S/Extra.scene", {}, Additive);
    // The first additive load of Extra is still under way here, and a second one for the same path
    // is refused at once instead of being queued.
    EXPECT_THROW(Manager().LoadScene("S/Extra.scene", {}, Additive), FrameworkException);
    EXPECT_THROW(Manager().LoadScene(""), FrameworkException);
    Step(8);
    EXPECT_THAT(Roots(), ElementsAre("First", "Extra"));
    EXPECT_THAT(Assets::DumpAssets(), StartsWith("Scene:S/First.scene\nAdditive:1\n\tS/Extra.scene\n"));

    Manager().UnloadScene("S/Extra.scene");
    Step(2);
    EXPECT_THAT(Roots(), ElementsAre("First"));

    Manager().LoadScene("S/Extra.scene", {}, Additive);
    Step(8);
    Manager().LoadScene("S/Second.scene");
    Step(8);
    // Loading Second already released First and its additive Extra. Unloading them again, or a
    // name that was never loaded, has to leave Second alone and log nothing.
    for (const char* name : {"S/First.scene", "S/Extra.scene", "never loaded"})
        Manager().UnloadScene(name);
    EXPECT_THAT(Roots(), ElementsAre("Second"));
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(Scenes, ABuiltInSceneWaitsForLeaveToActivate) {
    Manager().LoadBuildInScene("Menu", Recorder(), Additive);
    Step(10);
    EXPECT_THAT(Roots(), IsEmpty());
    Manager().AllowSceneActivation();
    Step(2);
    EXPECT_THAT(heard, ElementsAre("Menu loaded"));
    // An additive scene doesn't become the active one, so Boot stays active.
    EXPECT_EQ(SceneGraph::Current().ActiveScene(), "Boot");

    Manager().UnloadBuildInScene("Menu");
    Step();
    EXPECT_THAT(Roots(), IsEmpty());
    Manager().LoadBuildInSceneSync("Menu");
    EXPECT_THAT(Roots(), ElementsAre("Menu"));
}

TEST_F(Scenes, AFailedLoadIsReportedAndLeavesTheRunningScene) {
    // Puts First on screen through a bare request, past the manager, to have a running scene that
    // the failures below must not remove.
    bundles::SceneAssetRequest("S/First.scene", Single, "scenes").Load();
    Manager().LoadScene("S/Bad.scene", Recorder());
    Step(8);
    Manager().LoadBuildInScene("Nowhere", Recorder());
    Step(3);
    Manager().LoadBuildInSceneSync("Nowhere");

    EXPECT_THAT(heard, ElementsAre("S/Bad.scene failed", "Nowhere failed"));
    // Three failures give three errors but just two callbacks, since the synchronous load is given
    // none.
    EXPECT_THAT(Errors(),
                ElementsAre(StartsWith("加载失败：S/Bad.scene("), HasSubstr("Not Done! SceneName:Nowhere"),
                            HasSubstr("Failed! SceneName:Nowhere")));
    EXPECT_THAT(Roots(), ElementsAre("First"));
}

TEST_F(Scenes, AnInitializerStartsTheAssetsAndItsLaunchScene) {
    // Leaves the run in which SetUp initialised the assets, so that here the Initializer has to do
    // it. Second is found as S/Second.scene through the search path S.
    Restart();
    Template::Parse(R"({"Initializer": {"launchScene": "Second", "searchPaths": ["S"]}})", "Start")
        .Instantiate();
    Step(10);
    EXPECT_THAT(Roots(), ElementsAre("Second"));
    EXPECT_NE(SceneObject::Find("Start"), nullptr);
}

TEST_F(Scenes, ABackgroundGrowsToCoverATallScreen) {
    OffscreenDisplay::Install(540, 1200);
    const char* json =
        R"({"Canvas": {}, "CanvasScaler": {}, "children": {"Sky": {"BackgroundAdapter": {}}}})";
    const SceneObject& canvas = Template::Parse(json, "Canvas").Instantiate();
    Step();
    // The expected height of 2400 is twice the screen's 1200, and 2400 / 1920 = 1.25, so the
    // background is enlarged by a quarter.
    EXPECT_FLOAT_EQ(canvas.FindChild("Sky")->Transform().LocalScale().x, 2400.f / 1920);
}

} // namespace
} // namespace sorrelwick::test
