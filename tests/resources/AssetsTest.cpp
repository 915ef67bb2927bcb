/*
 * Publishes small bundles, loads assets from them and follows each request from its start to its
 * unloading. Loads of the same asset share one counted request, and a request whose count is zero
 * stays until a sweep takes it. Completions and asynchronous work move on with the frames, so the
 * number of steps between a load and a check matters. DumpAssets shows what is still held, and the
 * recorder keeps what the handlers were told.
 */
#include "resources/Assets.h"

#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "platform/template/Template.h"
#include "platform/widgets/Image.h"
#include "resources/Publication.h"
#include "resources/ResPathConfig.h"
#include "resources/request/BundleRequest.h"
#include "resources/startup/IHotfixManager.h"

namespace sorrelwick::test {
namespace {

using namespace testing;

constexpr const char* NothingLoaded = "Asset:0\nBundle:0\n";

class AssetsTest : public PublicationFixture {
protected:
    void SetUp() override {
        PublicationFixture::SetUp();
        // The 1 is the place of the bundle that main depends on, counted from 0. Loading from main
        // therefore opens shared as well, and a damaged shared fails both.
        Start({{"main", {{"A/one.txt", "first"}, {"B/one.txt", "second"}}, {1}},
               {"shared", {{"C/two.txt", "third"}}}});
    }

    // The step gives the sweep a frame in which to do its unloading.
    void Sweep() {
        Assets::RemoveUnusedAssets();
        Step();
    }

    /// Keeps the text, or else the error, that each completion sees.
    ActionOf<AssetRequest&> Recorder() {
        return [this](AssetRequest& done) {
            heard.push_back(done.HasAsset() ? std::string(done.Text()) : done.Error());
        };
    }

    std::vector<std::string> heard;
};

TEST_F(AssetsTest, SharesOneRequestUntilASweepFindsItUnused) {
    std::vector<std::string> unloaded;
    Assets::Settings().onAssetUnloaded = [&](const std::string& url) { unloaded.push_back(url); };
    // The count goes to 2 with the second load. One Release brings it to 1, so the sweep leaves
    // the asset alone; the next brings it to 0, but nothing is unloaded until memory runs low.
    const auto request = Assets::LoadAssetAsync<TextAsset>("A/one.txt");
    request->completed += Recorder();
    Assets::LoadAssetAsync<TextAsset>("A/one.txt")->completed += Recorder();
    EXPECT_EQ(request->RefCount(), 2);
    EXPECT_EQ(request->Progress(), 0);
    Step();
    EXPECT_FLOAT_EQ(request->Progress(), 0.3f);
    Step(5);
    EXPECT_THAT(heard, ElementsAre("first", "first"));

    const auto asset = request->Asset<TextAsset>();
    request->Release();
    Sweep();
    request->Release();
    Step(3);
    EXPECT_EQ(Assets::DumpAssets(), "Asset:1\n\tA/one.txt\nBundle:2\n\tmain\n\tshared\n");

    App().lowMemory();
    Step();
    EXPECT_EQ(Assets::DumpAssets(), NothingLoaded);
    EXPECT_THAT(unloaded, ElementsAre("A/one.txt"));
    EXPECT_FALSE(request->HasAsset());
    // The request has let go of the asset, but the test's own hold keeps the text alive.
    EXPECT_EQ(asset->text, "first");
    // This is one Release more than there were loads, which is reported as an error.
    request->Release();
    EXPECT_THAT(Errors(), ElementsAre("Release: A/one.txt refCount < 0"));
}

TEST_F(AssetsTest, ALoadAtOnceHurriesOneUnderWayAndTakesTheRightFolder) {
    Assets::LoadAssetAsync<TextAsset>("B/one.txt")->completed += Recorder();
    // The load at once finishes the request that is already under way, so its handler has been
    // called without any step.
    EXPECT_EQ(Read("B/one.txt"), "second");
    EXPECT_THAT(heard, ElementsAre("second"));
}

TEST_F(AssetsTest, LateHandlersRunInTheNextUpdateWhateverTheOthersDo) {
    const auto request = Assets::LoadAsset<TextAsset>("A/one.txt");
    request->completed += [](AssetRequest&) { throw std::runtime_error("handler"); };
    // A handler added while the handlers of the same request are running waits for a later round.
    // That is why "third" comes before the second "first", and why the handler that throws does
    // not stop the ones after it.
    request->completed += [this](AssetRequest&) {
        Assets::LoadAsset<TextAsset>("A/one.txt")->completed += Recorder();
        Assets::LoadAsset<TextAsset>("C/two.txt")->completed += Recorder();
    };
    request->completed += Recorder();
    EXPECT_THAT(heard, IsEmpty());
    Step(2);
    EXPECT_THAT(heard, ElementsAre("first", "third", "first"));
    EXPECT_THAT(console.Take(LogType::Exception), SizeIs(1));
}

TEST_F(AssetsTest, ARequestTiedToObjectsGoesWithTheLastOfThem) {
    SceneObject& first = SceneObject::Create("first");
    SceneObject& second = SceneObject::Create("second");
    // Both calls give the same request with a count of 2, and each object gives back its share
    // when it is destroyed.
    Assets::LoadAsset<TextAsset>("C/two.txt")->Require(first);
    Assets::LoadAsset<TextAsset>("C/two.txt")->Require(second);
    first.DestroyImmediate();
    Sweep();
    EXPECT_THAT(Assets::DumpAssets(), HasSubstr("two.txt"));
    second.DestroyImmediate();
    Sweep();
    EXPECT_EQ(Assets::DumpAssets(), NothingLoaded);
}

TEST_F(AssetsTest, AFailureIsKnownToItsHandlersAndIsNotRemembered) {
    const std::string path = Folders::Packaged() + "/Bundles/shared";
    const std::string sound = Files::Read(path);
    // A zip keeps its directory at the end, so half of the file cannot be opened.
    Files::WriteAtomically(path, sound.substr(0, sound.size() / 2));

    Assets::LoadAssetAsync<TextAsset>("A/one.txt")->completed += Recorder();
    // The second load joins the first one's request, so the failure is logged once.
    Assets::LoadAssetAsync<TextAsset>("A/one.txt");
    Step(5);
    EXPECT_THAT(heard, ElementsAre("unable to load assetBundle:" + path));
    EXPECT_THAT(Errors(), ElementsAre("加载失败：A/one.txt(unable to load assetBundle:" + path + ")"));
    EXPECT_EQ(Read("C/two.txt"), path + " LoadFromFile failed.");
    EXPECT_EQ(Read("nowhere.txt"), "error! file not exist:nowhere.txt");
    Step();
    EXPECT_EQ(Assets::DumpAssets(), NothingLoaded);

    Files::WriteAtomically(path, sound);
    // The failed requests are gone by now, so the path is tried afresh and succeeds.
    EXPECT_EQ(Read("A/one.txt"), "first");
}

TEST_F(AssetsTest, ADamagedOrMissingEntryIsAnError) {
    std::string zip = pack::MakeZip({{"A/one.txt", "first"}, {"A/other.txt", "other"}});
    // std::size counts the closing zero of the literal, so the offset is 10 for a name of 9
    // letters. The name stays whole, and a bit just behind it is flipped.
    zip[zip.find("A/one.txt") + std::size("A/one.txt")] ^= 1;
    WritePackaged("Bundles/main", zip);
    // This bundle is sound but does not hold the file that the published list promises.
    WritePackaged("Bundles/shared", pack::MakeZip({{"C/gone.txt", ""}}));
    EXPECT_THAT(Read("A/one.txt"), HasSubstr("'A/one.txt' is damaged"));
    EXPECT_EQ(Read("C/two.txt"), "asset == null");
}

TEST_F(AssetsTest, FindsPathsUnderSearchPathsAmongBuiltInResourcesAndAtAddresses) {
    // The paths are tried in order: X has no one.txt, and B comes before A, which has one too.
    Assets::Settings().searchPaths = {"X", "B", "A"};
    WritePackaged("Resources/Notes/hello.txt", "built in");
    EXPECT_EQ(Assets::LoadAsset<TextAsset>("one.txt")->Url(), "B/one.txt");
    // A built-in resource is found without its extension as well.
    EXPECT_EQ(Read("Assets/Resources/Notes/hello"), "built in");
    Sweep();

    Assets::LoadAssetAsync<TextAsset>("Assets/Resources/Notes/hello.txt")->completed += Recorder();
    Assets::LoadAsset<TextAsset>("file://" + Folders::Packaged() + "/Resources/Notes/hello.txt")->completed +=
        Recorder();
    // A file that does not exist throws nothing here; the request ends as done and carries an
    // error.
    const auto missing = Assets::LoadAsset<BinaryAsset>("file:///no/such/file");
    EXPECT_THAT(heard, IsEmpty());
    Step(2);
    EXPECT_THAT(heard, ElementsAre("built in", "built in"));
    EXPECT_TRUE(missing->IsDone());
    EXPECT_NE(missing->Error(), "");
}

TEST_F(AssetsTest, OpensTenQueuedBundlesAFrame) {
    std::vector<std::shared_ptr<bundles::BundleRequest>> queued;
    // None of these bundles was published, but a request that fails is done too, and opening it
    // uses up a place in the frame.
    for (int i = 0; i < 13; ++i)
        queued.push_back(Assets::LoadBundleAsync("bundle" + std::to_string(i)));
    Step();
    EXPECT_EQ(std::ranges::count_if(queued, &AssetRequest::IsDone), 10);
    Step();
    EXPECT_EQ(std::ranges::count_if(queued, &AssetRequest::IsDone), 13);
    EXPECT_EQ(Assets::LoadBundle(""), nullptr);
    EXPECT_THAT(Errors(), ElementsAre("bundle == null"));
}

TEST_F(AssetsTest, ChoosesTheActiveVariantOfABundle) {
    auto versions = std::make_shared<bundles::Versions>();
    // Neither hd nor sd is in the list by itself, so ui takes the first variant, ui.hd. The list
    // does contain low, so art.low goes before art.hd. A name without an entry stays as asked.
    versions->activeVariants = {"ui", "ui.hd", "ui.sd", "art.hd", "art.low", "low"};
    Assets::ReloadVersions(versions);
    for (const auto& [asked, chosen] :
         {std::pair{"ui", "ui.hd"}, {"art.bundle", "art.low"}, {"other.hd", "other.hd"}})
        EXPECT_EQ(Assets::LoadBundle(asked)->Name(), chosen);
}

using AssetTypesTest = PublicationFixture;

TEST_F(AssetTypesTest, ASpriteIsDecodedOnFirstUseAndSharedWhileItIsShown) {
    const std::string path = "Assets/Res/AssetBundle/FolderBundle/Sprite/ui/panel.png";
    // The prefab names the sprite in short, and the lookup leads to the long path in the other
    // bundle. The border comes from the .meta entry beside the picture.
    Start({{"ui", {{"UI/Box.prefab", R"({"Image": {"sprite": "ui/panel"}})"}}, {1}},
           {"art", {{path, Texture(16, 16).EncodePng()}, {path + ".meta", R"({"border": [1, 2, 3, 4]})"}}}});
    auto box = Assets::Load<Template>("UI/Box.prefab");
    EXPECT_THAT(Assets::DumpAssets(), Not(HasSubstr("panel.png")));

    SceneObject& first = box->Instantiate();
    // The first box still shows the sprite, so the sweep must leave it for the second box to
    // share.
    Assets::RemoveUnusedAssets();
    Step();
    SceneObject& second = box->Instantiate();
    EXPECT_EQ(first.RequireComponent<Image>().GetSprite(), second.RequireComponent<Image>().GetSprite());
    EXPECT_EQ(first.RequireComponent<Image>().GetSprite()->border, (Insets{1, 2, 3, 4}));

    box.reset();
    first.Destroy();
    second.Destroy();
    // Destroy does not act at once like DestroyImmediate, so the objects need this step to let go
    // of the sprite before the sweep.
    Step();
    Assets::RemoveUnusedAssets();
    Step();
    EXPECT_EQ(Assets::DumpAssets(), NothingLoaded);
}

TEST_F(AssetTypesTest, PathSettingsFallBackOnTheirDefaultAsset) {
    EXPECT_EQ(ResPathConfig::Instance(), nullptr);
    EXPECT_THAT(Errors(), ElementsAre("Not Find Default ResPath Config File!"));

    WritePackaged("Resources/Preferences/Preferences_ResSystem_Default.asset",
                  R"({"m_abRootPath": "Default/"})");
    // This is valid JSON but not an object, so the default asset is used.
    WritePackaged("Resources/Preferences/Preferences_ResSystem.asset", "[1]");
    EXPECT_EQ(ResPathConfig::S_AbRootPath(), "Default/");
    WritePackaged("Resources/Preferences/Preferences_ResSystem.asset", R"({"m_abRootPath": "Own/"})");
    // The settings stay as they were first loaded, so the new file counts only after Unload.
    EXPECT_EQ(ResPathConfig::S_AbRootPath(), "Default/");
    ResPathConfig::Unload();
    EXPECT_EQ(ResPathConfig::S_AbRootPath(), "Own/");
}

TEST_F(AssetTypesTest, DevelopmentModeTakesEverythingFromItsLoaders) {
    auto& settings = Assets::Settings();
    settings.development = true;
    // Initialisation answers with a message when it fails and with an empty string when it
    // succeeds.
    EXPECT_THAT(InitializeAssets(), HasSubstr("versionsLoader"));

    WritePackaged("loose.txt", "on disk");
    // Nothing is published in this test. The search path turns the bare name into a full one,
    // which the loader can then read from disk.
    settings.searchPaths = {Folders::Packaged()};
    settings.versionsLoader = [] { return std::make_shared<bundles::Versions>(); };
    settings.assetLoader = [](const std::string& path, const AssetType& type) {
        return type.decode({path, Files::Read(path)});
    };
    EXPECT_EQ(InitializeAssets(), "");
    EXPECT_EQ(Read("loose.txt"), "on disk");
}

using Hotfix = ResourcesFixture;

TEST_F(Hotfix, ItsHooksFollowTheFrameAndTheShutdown) {
    std::vector<float> heard;
    IHotfixManager& hotfix = FrameworkBoot::GetModule<IHotfixManager>();
    // The update replaces the list and the shutdown adds to it, so 1, 2, 0 also shows that the
    // shutdown came last.
    hotfix.SetHotfixUpdateAction([&](float scaled, float real) { heard = {scaled, real}; });
    hotfix.SetHotfixOnDestroyAction([&] { heard.push_back(0); });
    FrameworkBoot::Update(1, 2);
    FrameworkBoot::Shutdown();
    EXPECT_THAT(heard, ElementsAre(1, 2, 0));
}

} // namespace
} // namespace sorrelwick::test
