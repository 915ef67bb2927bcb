#include "Probes.h"
#include "platform/canvas/Mask.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/SpriteRenderer.h"
#include "platform/widgets/Text.h"
#include "resources/language/ILanguageManager.h"
#include "resources/language/LanguageHelper.h"
#include "resources/table/ITableConfigManager.h"
#include "ui/widgets/AnimSystem.h"
#include "ui/widgets/CanvasTool.h"
#include "ui/widgets/ComponentAutoBindTool.h"
#include "ui/widgets/MaskWord.h"
#include "ui/widgets/RandomString.h"

#include <set>

namespace sorrelwick::test {
namespace {

using Widgets = ProbeFixture;

TEST_F(Widgets, AFadeGivesEveryGraphicButMasksOneAlpha) {
    SceneObject& object = SceneObject::Create("Logo");
    auto& hidden = SceneObject::Create("Hidden", &object).AddComponent<Image>();
    auto& mask = SceneObject::Create("Mask", &object).AddComponent<Image>();
    hidden.SetColor({1, 0, 0, 0.5f});
    hidden.Object().SetActive(false);
    mask.Object().AddComponent<Mask>();

    std::optional<Color> atTheEnd;
    const auto destroy = [&] {
        atTheEnd = hidden.GetColor();
        object.DestroyImmediate();
    };
    AnimSystem::UIAlpha(object, 0, 1, {.time = 0.5f, .delayTime = 0.5f, .callBack = destroy});
    AnimSystem::UIAlpha(hidden.Object(), {}, 0, {.time = 1, .delayTime = 1.5f});
    Wait(0.45);
    EXPECT_EQ(hidden.GetColor().a, 0);
    EXPECT_EQ(mask.GetColor().a, 1);
    Wait(0.3);
    EXPECT_NEAR(hidden.GetColor().a, 0.5f, 0.1f);
    Wait(2);
    EXPECT_EQ(atTheEnd, (Color{1, 0, 0, 1}));
}

TEST_F(Widgets, AFadeRepeatsByItsRule) {
    const struct {
        AnimOptions options;
        float timeScale;
        std::vector<float> ends;
    } cases[] = {{{.time = 0}, 1, {1}},
                 {{.time = 0.1f, .repeatType = RepeatType::Loop, .repeatCount = 2}, 1, {1, 1}},
                 {{.time = 0.1f, .repeatType = RepeatType::PingPang, .repeatCount = 3}, 1, {1, 0, 1}},
                 {{.time = 0.1f, .isIgnoreTimeScale = true}, 0, {1}},
                 {{.time = 0.1f}, 0, {}}};

    for (auto [options, timeScale, expected] : cases) {
        auto& image = SceneObject::Create("Image").AddComponent<Image>();
        std::vector<float> ends;
        options.callBack = {&image, [&] { ends.push_back(image.GetColor().a); }};
        FrameTime::SetScale(timeScale);
        AnimSystem::UIAlpha(image.Object(), 0, 1, options);
        Wait(1);
        EXPECT_EQ(ends, expected);
        image.Object().DestroyImmediate();
    }
}

TEST_F(Widgets, ABoundTextFollowsTheLanguageOnceItsTableIsRead) {
    UIWindowBase& window = Open("WidgetWindow");
    EXPECT_EQ(player.Read("Txt_Tip"), "遇到音乐题，记得打开声音");

    UIManager::LanguageMgr().SwitchLanguage(LanguageHelper::English);
    Step(2);
    UIManager::TableConfigMgr().LanguageTableRead("LanguageTableConfig_english");
    Wait(1);
    EXPECT_EQ(player.Read("Txt_Tip"), "Turn the sound on for music questions.");

    window.SetTextByLangeage("Txt_Tip", "Lan", "{0}+{1}", 1, "二");
    EXPECT_EQ(player.Read("Txt_Tip"), "Lan_1+二");
}

TEST_F(Widgets, SpritesArriveOrAreReportedMissing) {
    UIWindowBase& window = Open("WidgetWindow");
    EXPECT_NE(window.GetImage("Img_Loaded").GetSprite(), nullptr);

    CanvasTool::SetImageSprite(&window.GetImage("Img_Empty"), "swatch", true);
    CanvasTool::SetImageSprite(&window.GetImage("Img_Empty"), "missing");
    Step(5);
    EXPECT_EQ(window.GetTransform("Img_Empty").Size(), (Vector2{40, 30}));
    EXPECT_THAT(TakeErrors(), ::testing::Contains(HasSubstr("图片格式是否正确:missing")));

    auto& renderer = SceneObject::Create("Badge").AddComponent<SpriteRenderer>();
    CanvasTool::SetSpriteRender(renderer.Object(), "badge");
    Step(5);
    ASSERT_NE(renderer.GetSprite(), nullptr);
    CanvasTool::SetSpriteRender(renderer.Object(), "missing");
    Step(5);
    EXPECT_EQ(renderer.GetSprite(), nullptr);
    EXPECT_THAT(TakeErrors(), ::testing::Contains("加载图片失败：missing"));
}

TEST_F(Widgets, AnInvisibleAreaIsHit) {
    Open("WidgetWindow");
    player.TouchMove({100, 100});
    EXPECT_TRUE(CanvasTool::IsHitUI());
    player.TouchMove({300, 100});
    EXPECT_FALSE(CanvasTool::IsHitUI());
}

TEST_F(Widgets, AForbiddenWordEmptiesTheField) {
    int alarms = 0;
    Open("WidgetWindow").Get<MaskWord>("Input_Name").Init([&](bool) { ++alarms; });
    player.Fill("Input_Name", "我不作");
    EXPECT_EQ(player.Read("Input_Name"), "我不作");
    player.Type("弊");
    EXPECT_EQ(player.Read("Input_Name"), "");
    EXPECT_EQ(alarms, 1);
}

TEST_F(Widgets, RandomTextsUseEveryEntryAndEveryJoint) {
    RandomString names;
    EXPECT_EQ(names.GetRandomResult({"Sizes"}), std::nullopt);
    names.Init({"Sizes", "", "Animals"}, '|');
    std::set<std::string> seen;
    for (int i = 0; i < 64; ++i)
        seen.insert(*names.GetRandomResult({"Sizes", "Unknown", "Animals"}, {"花", "斑"}));
    EXPECT_THAT(seen, ElementsAre("大花斑猫", "小花斑猫"));
}

TEST_F(Widgets, BoundComponentsAreCheckedByIndexAndType) {
    UIWindowBase& window = Open("WidgetWindow");
    const auto& bound = window.Object().RequireComponent<ComponentAutoBindTool>();
    TakeErrors();
    EXPECT_EQ(bound.GetBindComponent<Text>(0), &window.GetText("Txt_Tip"));
    EXPECT_EQ(bound.GetBindComponent<Text>(-1), nullptr);
    EXPECT_EQ(bound.GetBindComponent<Image>(0), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("索引无效"), HasSubstr("类型无效")));
}

} // namespace
} // namespace sorrelwick::test
