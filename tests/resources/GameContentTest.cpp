/*
 * Checks that the game's packed content can be used: assets load without error as the type their
 * extension names, tables and texts have the expected entries, the main scene becomes active, and
 * the named sounds reach their own channels. Counts and loudness are compared with lower limits,
 * so content can grow without breaking the tests.
 */
#include "platform/audio/AudioOutput.h"
#include "platform/scene/SceneGraph.h"
#include "resources/Assets.h"
#include "resources/Constant.h"
#include "resources/ResPathConfig.h"
#include "resources/audio/AudioMgr.h"
#include "resources/gametables/GameTables.h"
#include "resources/language/ILanguageManager.h"
#include "resources/request/SceneAssetRequest.h"
#include "resources/table/ITableConfigManager.h"
#include "support/resources/ContentFixture.h"

#include <gmock/gmock.h>

namespace sorrelwick::test {
namespace {

using namespace testing;
using GameContent = ContentFixture;

TEST_F(GameContent, EveryPackedAssetLoadsAsItsKind) {
    const AssetType* kinds[] = {&AssetType::Of<Sprite>(), &AssetType::Of<AudioClip>(),
                                &AssetType::Of<Template>()};
    int loaded = 0;
    for (const std::string& path : Assets::GetAllAssetPaths())
        for (const AssetType* kind : kinds)
            if (path.ends_with(kind->extension)) {
                EXPECT_EQ(Assets::LoadAsset(path, *kind)->Error(), "") << path;
                ++loaded;
            }
    // Guards against a listing that is empty or lacks these kinds, for which the loop would check
    // nothing.
    EXPECT_GT(loaded, 15);
    EXPECT_EQ(ResPathConfig::S_AbRootPath(), "Assets/Res/AssetBundle/");
}

TEST_F(GameContent, TablesTextsAndTheMainSceneAreThere) {
    EXPECT_THAT(FrameworkBoot::TableConfig().GetAll<QuestionTableConfig>(), SizeIs(Ge(10u)));
    EXPECT_THAT(FrameworkBoot::TableConfig().Get<CustomStringTableConfig>(12)->Desc, HasSubstr("{0}"));
    EXPECT_NE(FrameworkBoot::GetModule<ILanguageManager>().GetOneRandomTip(), "");

    const auto scene = Assets::LoadSceneAsync(Constant::AssetPath::GetScene("Main"));
    ASSERT_TRUE(WaitUntil([&] { return scene->IsDone(); }));
    EXPECT_EQ(SceneGraph::Current().ActiveScene(), "Main");
    EXPECT_THAT(console.Take(LogType::Error), IsEmpty());
}

TEST_F(GameContent, NamedSoundsAreHeardOnTheirChannels) {
    LoopbackAudioOutput& output = LoopbackAudioOutput::Open();
    // Measures one second after the start; the low threshold asks whether there is sound, not how
    // loud it is.
    const auto isHeard = [&](const GameSound& sound) {
        sound();
        Wait(1);
        return output.TakeLevel() > 0.005f;
    };
    FrameworkBoot::GetModule<IAudioManager>().SetSoundEnable(false);
    EXPECT_FALSE(isHeard(AudioMgr::Sound_15));
    EXPECT_TRUE(isHeard(AudioMgr::Bgm_1));

    Wait(2);
    FrameworkBoot::GetModule<IAudioManager>().SetBgmEnable(false);
    FrameworkBoot::GetModule<IAudioManager>().SetSoundEnable(true);
    Step(2);
    // Drops what was mixed before the music was switched off, which could otherwise count as
    // Sound_14.
    output.TakeMix();
    EXPECT_TRUE(isHeard(AudioMgr::Sound_14));
}

} // namespace
} // namespace sorrelwick::test
