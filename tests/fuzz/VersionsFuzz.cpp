/*
 * Fuzzes the list of bundles, assets and patches that tells the game what to load. Try parses the
 * input, gives up quietly on a FormatError, and otherwise checks that writing and parsing again
 * gives the same text. It then makes the list current, which has to happen before PlanUpdate and
 * LoadAssets put their questions to the catalog and Assets.
 */
#include "fuzz/Fuzz.h"
#include "platform/storage/Files.h"
#include "resources/Assets.h"
#include "resources/bundles/AssetCatalog.h"
#include "support/resources/ContentFixture.h"

namespace sorrelwick::test {
namespace {

using namespace bundles;

class VersionsFile : public ContentFixture {
protected:
    /// The packed file, and a short one that has variants, dependencies and a patch.
    static Seeds MakeSeeds() {
        const std::string packed = Files::Read(SORRELWICK_ASSETS_DIR "/Bundles/versions.bundle");
        Versions brief = Versions::Parse(packed);
        brief.assets.resize(3);
        brief.activeVariants = {"hd", "tables.hd", "tables.sd"};
        brief.bundles.front().children = {1, 2};
        brief.patches = {{"first", {0, 1}}};
        // The leading flag is what Try reads as isOutside, so the packed list is parsed as an
        // inside one and the short list as an outside one.
        return {FuzzInput::Of({false}, packed), FuzzInput::Of({true}, ToBytes(brief))};
    }

    void Try(FuzzInput input) {
        const bool isOutside = input.Choose(2);
        std::shared_ptr<const Versions> versions;
        try {
            versions = std::make_shared<Versions>(Versions::Parse(input.Rest(), isOutside));
        } catch (const FormatError&) {
            return;
        }
        EXPECT_EQ(Versions::Parse(ToBytes(*versions)).ToString(), versions->ToString());
        Assets::ReloadVersions(versions);
        PlanUpdate(*versions);
        LoadAssets();
    }

    static void PlanUpdate(const Versions& versions) {
        const AssetCatalog& catalog = AssetCatalog::Instance();
        for (const BundleRef& bundle : versions.bundles) {
            EXPECT_NE(versions.GetBundle(bundle.name), nullptr);
            // Slashes on both ends let one search find a parent step anywhere: ".." becomes "/../"
            // and is caught, while "a..b" is not.
            EXPECT_EQ(("/" + bundle.name + "/").find("/../"), std::string::npos);
            catalog.GetDataPath(catalog.RemapVariantName(bundle.name), true);
            Assets::IsNew(bundle);
        }
        for (const Patch& patch : versions.patches)
            Assets::GetNewFiles(patch.name);
        versions.GetFilesInBuild();
    }

    void LoadAssets() {
        std::vector<std::string> paths = Assets::GetAllAssetPaths();
        // Three loads at most keep an input with a long list quick.
        paths.resize(std::min<std::size_t>(paths.size(), 3));
        for (const std::string& path : paths)
            if (path.find("://") == path.npos)
                Assets::Load<BinaryAsset>(path);
        Assets::RemoveUnusedAssets();
        Step(2);
    }
};

TEST_F(VersionsFile, IsRefusedOrSafeToUse) {
    Fuzz(*this, MakeSeeds(), [this](FuzzInput input) { Try(input); });
}

} // namespace
} // namespace sorrelwick::test
