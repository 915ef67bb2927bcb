/*
 * Checks three tools that live inside windows: joysticks, elements pinned to points in a 3D scene,
 * and text styles chosen by language. Sticks are driven by simulated touches and report through a
 * callback. Pinned elements are moved by their anchor once per frame, so a frame is stepped before
 * a position is read. Styles come from a table that must be loaded before the window that uses
 * them is opened.
 */
#include "Probes.h"
#include "platform/render/Camera.h"
#include "platform/widgets/Text.h"
#include "resources/language/LanguageHelper.h"
#include "ui/joystick/JoySticks.h"
#include "ui/style/UITextStyleComponent.h"
#include "ui/style/UITextStyleManager.h"
#include "ui/world/WorldUI.h"

namespace sorrelwick::test {
namespace {

// Positions pass through float scaling, so any point less than 0.01 away counts as equal.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "it is at " << arg.x << ", " << arg.y;
    return (arg - Vector2(x, y)).Length() < 0.01f;
}

using JoySticks = ProbeFixture;

TEST_F(JoySticks, EachKindReportsItsDirectionWhileHeld) {
    struct Case {
        const char* name;
        // Two kinds measure the pull in units larger than the screen's by 1920 / 1080. Dividing
        // the touch offset by this factor gives all kinds the same pull.
        float conversion;
        bool reportsRelease;
    };
    const Case cases[] = {{"Go_Plain", 1, false},
                          {"Go_Base", 1, true},
                          {"Go_Ro", 1920.f / 1080, false},
                          {"Go_BgMove", 1920.f / 1080, true},
                          {"Go_Hide", 1, true}};
    UIWindowBase& window = Open("ToolsWindow");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Vector2> heard;
        auto& stick = window.Get<JoyStick>(c.name);
        // The stick's vertical axis arrives in z; y is left out.
        stick.onJoyStick = [&](Vector3 direction) { heard.push_back({direction.x, direction.z}); };
        const Vector2 start = Player::CenterOf(stick.Object());
        player.TouchDown(start);
        EXPECT_THAT(heard, IsEmpty());

        player.TouchMove(start + Vector2{30, -30} / c.conversion);
        Step();
        // A pull of 30 out of a radius of 60 gives 0.5. It is heard twice, for the move and for
        // the frame in which the stick is held. A pull of 90 is cut to length 1.
        EXPECT_THAT(heard, ElementsAre(IsAt(0.5, -0.5), IsAt(0.5, -0.5)));
        player.TouchMove(start + Vector2{90, 0} / c.conversion);
        EXPECT_THAT(heard.back(), IsAt(1, 0));

        heard.clear();
        player.TouchUp();
        Step();
        // The expected vector holds one zero direction for kinds that report the release, and is
        // empty for the others.
        EXPECT_EQ(heard, std::vector<Vector2>(c.reportsRelease ? 1 : 0));
        EXPECT_EQ(stick.GetDir(), Vector3{});
        // The callback refers to heard, which ends with this pass of the loop.
        stick.onJoyStick = {};
    }
    EXPECT_EQ(ErrorOf([&] { window.GetJoyStick_ro("Go_Plain"); }),
              "ToolsWindow GetJoyStick_ro ->Go_Plain<- is Null !");
}

TEST_F(JoySticks, SticksAppearTurnAndFollow) {
    UIWindowBase& window = Open("ToolsWindow");
    // The touch is not lifted, so the stick stays held for the checks. The next hold ends it,
    // which is why Rocker and Center are gone further down.
    const auto hold = [&](std::string_view name, Vector2 pull) {
        const Vector2 start = Player::CenterOf(player.Get(name));
        player.TouchDown(start);
        player.TouchMove(start + pull);
    };

    EXPECT_FALSE(player.Sees("Rocker"));
    hold("Go_Hide", {30, 20});
    EXPECT_THAT(Player::CenterOf(player.Get("Rocker")), IsAt(540, 240));
    EXPECT_TRUE(player.Sees("Rocker"));
    player.Screenshot("joysticks_hidden");

    hold("Go_Ro", {0, 50});
    EXPECT_NEAR(player.Get("Pointer").Transform().LocalEulerAngles().z, 50, 0.01);
    EXPECT_TRUE(player.Sees("Center"));
    player.Screenshot("joysticks_pointer");

    hold("Go_BgMove", {-300, 0});
    EXPECT_FALSE(player.Sees("Rocker") || player.Sees("Center"));
    // The base rests at x = 390, so the pull of 300 puts the finger at 90, or 160 after scaling.
    // The base trails it by its radius of 60 and stops at 220.
    EXPECT_THAT(window.GetPosition("Go_BgMove", true).XY(),
                IsAt(90 * 1920.f / 1080 + 60, -250 * 1920.f / 1080));

    hold("Go_Stuck", {-50, 0});
    // Letting go has brought the moved base back to its resting place.
    EXPECT_THAT(window.GetPosition("Go_BgMove", true).XY(), IsAt(390, -250));
    EXPECT_EQ(window.GetJoyStick_ro("Go_Stuck").GetDir(), Vector3{}) << "its knob has no room";

    // An exception from the callback must end as a logged error and not stop the frame.
    window.GetJoyStick("Go_Plain").onJoyStick = [](Vector3) { throw std::runtime_error("stumbled"); };
    hold("Go_Plain", {30, 0});
    EXPECT_THAT(TakeErrors(), ElementsAre("stumbled"));
}

/// A scene camera for which one world unit at a distance of 10 is 96 screen units.
class WorldAnchors : public ProbeFixture {
protected:
    template <class Anchor>
    Anchor& MakeAnchor() {
        marker = Open("ToolsWindow").GetGameObject("Img_Marker");
        camera = SceneObject::Create("SceneCamera").AddComponent<Camera>();
        // At 90 degrees the view reaches 10 units up at a distance of 10. Half of the screen's
        // 1920 units is 960, which makes 96 per unit.
        camera->fieldOfView = 90;
        auto& anchor = SceneObject::Create("Anchor").AddComponent<Anchor>();
        anchor.SetWorldCamera(camera.Get());
        anchor.SetTargetUI(marker.Get());
        return anchor;
    }

    Vector2 Placed() {
        Step();
        return marker->Transform().AnchoredPosition();
    }

    Ref<SceneObject> marker;
    Ref<Camera> camera;
};

TEST_F(WorldAnchors, AnElementStaysOverItsPointAsTheCameraMoves) {
    auto& anchor = MakeAnchor<WorldUIBindPos>();
    anchor.SetFollowPosition({1, 1, 10});
    anchor.SetWorldOffset({0, 1, 0});
    anchor.SetUIOffset({4, 8, 0});
    // The point (1, 1) plus the offset (0, 1) is (1, 2), or (96, 192) on screen, and (4, 8) is
    // added there. The second frame shows that offsets do not pile up.
    for (int frame = 0; frame < 2; ++frame)
        EXPECT_THAT(Placed(), IsAt(100, 200));
    EXPECT_EQ(anchor.ZPos(), 10);

    camera->Object().SetActive(false);
    Step();
    EXPECT_TRUE(Approximately(marker->Transform().Position(), {}));
    camera->Object().SetActive(true);
    EXPECT_THAT(Placed(), IsAt(100, 200));

    // Just off the screen it is still followed; farther out it is left.
    for (const float x : {-6.f, -9.f}) {
        camera->Transform().SetPosition({x, 0, 0});
        // At -6 the point is 7 units to the right, past the screen's half width of 540, yet still
        // followed. At -9 it would be at 964, so the element keeps its last place.
        EXPECT_THAT(Placed(), IsAt(7 * 96 + 4, 200));
    }
}

TEST_F(WorldAnchors, AnElementFollowsAnObjectUpToItsEdge) {
    auto& anchor = MakeAnchor<WorldUIBindTransform>();
    SceneObject& hero = SceneObject::Create("Hero");
    hero.Transform().SetPosition({1, 0, 20});
    anchor.SetFollowTransform(&hero);
    anchor.SetEdge({{{-100, -100}, {100, 100}}});
    anchor.SetUIOffset({0, 5, 0});
    // At a distance of 20 one unit is 48 on screen.
    EXPECT_THAT(Placed(), IsAt(48, 5));
    hero.Transform().SetPosition({-4, 4, 10});
    // The hero projects to (-384, 384), which the edge cuts to (-100, 100). The offset of 5 is
    // added after the cut, so y may pass the edge.
    EXPECT_THAT(Placed(), IsAt(-100, 105));
    hero.DestroyImmediate();
    // With its object destroyed the anchor leaves the element where it was.
    EXPECT_THAT(Placed(), IsAt(-100, 105));
}

using TextStyles = ProbeFixture;

TEST_F(TextStyles, AStyleAppliesByLanguageOnceTheTableIsRead) {
    UIWindowBase& unstyled = Open("ToolsWindow");
    EXPECT_EQ(unstyled.GetText("Txt_Styled").FontSize(), 42);

    UITextStyleManager::Init();
    UIWindowBase& window = Open("ToolsWindow");
    // A reference to the live style, so the checks below see later changes.
    const TextStyle& style = window.GetText("Txt_Styled").Style();
    EXPECT_EQ(style.fontSize, 64);
    EXPECT_EQ(style.alignment, TextAnchor::MiddleLeft);
    EXPECT_EQ(style.font, "Noto Serif CJK SC");

    window.Get<UITextStyleComponent>("Txt_Styled").SetTextStyleData(LanguageHelper::ChineseTraditional);
    EXPECT_EQ(style.fontSize, 64);
    window.Get<UITextStyleComponent>("Txt_Styled").SetTextStyleData(LanguageHelper::English);
    Wait(0.3);
    EXPECT_TRUE(style.bestFit);
    // The English style names a font that cannot be found. The text keeps its former font but
    // takes the other settings.
    EXPECT_EQ(style.font, "Noto Serif CJK SC");
    // Both lookups return null, so both are evaluated, left to right. That fixes the order of the
    // last two errors.
    EXPECT_FALSE(UITextStyleManager::GetTextStyleData("Body", 10) ||
                 UITextStyleManager::GetTextStyleData("Title", 11));
    EXPECT_THAT(TakeErrors(), ElementsAre("dont find font :Missing", "no TextStyleData name：Body",
                                          "no TextStyleData language：11"));

    // The table maps a style name to styles by language number. Saving and loading it must give an
    // equal table.
    const UITextStyleManager::Table table{
        {"Taken", {{10, UITextStyleManager::GetTextStyleDataFromText(window.GetText("Txt_Styled"))}}}};
    ASSERT_TRUE(UITextStyleManager::SaveData(table, DataFolder() + "/styles.txt"));
    EXPECT_EQ(UITextStyleManager::LoadData(DataFolder() + "/styles.txt"), table);
}

} // namespace
} // namespace sorrelwick::test
