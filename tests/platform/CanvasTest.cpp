/*
 * Builds small canvases in code or from templates and checks them from two sides: the colour that
 * shows at a point and the objects a raycast finds there. Offsets given to Seen and Hits count
 * from the centre of the screen in screen units, of which the default display has 1080 each way at
 * four to a pixel. Further tests cover conversion between world and screen, layout, animation and
 * the showcase at several phone sizes.
 */
#include "CanvasFixture.h"
#include "Showcase.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasScaler.h"
#include "platform/canvas/Mask.h"
#include "platform/canvas/ScreenSpace.h"
#include "platform/template/Template.h"
#include "platform/template/TemplateError.h"
#include "platform/widgets/Animator.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/Text.h"
#include "support/Player.h"

namespace sorrelwick::test {
namespace {

using testing::ElementsAre;

class Canvases : public CanvasFixture {
protected:
    SceneObject& Box(std::string name, Color32 color, float side = 200, SceneObject* parent = nullptr) {
        Image& image = Add<Image>(std::move(name), {side, side}, {}, parent);
        image.SetColor(Color::From(color));
        return image.Object();
    }

    // The nested canvas needs a raycaster of its own, or the graphics on it would be drawn but not
    // hit.
    static Canvas& Lift(SceneObject& object, int order) {
        Canvas& canvas = object.AddComponent<Canvas>();
        object.AddComponent<GraphicRaycaster>();
        canvas.SetOverrideSorting(true);
        canvas.SetSortingOrder(order);
        return canvas;
    }

    // Names come topmost first, the reverse of the drawing order.
    static std::vector<std::string> Hits(Vector2 offset = {}) {
        std::vector<std::string> names;
        for (const SceneObject* object : GraphicRaycaster::RaycastAll(Screen::Size() / 2 + offset))
            names.push_back(object->Name());
        return names;
    }
};

// 540 is the middle of the 1080 wide screen.
class LeftHalfOnly final : public Component, public IRaycastFilter {
    bool IsRaycastLocationValid(Vector2 screenPoint) const override { return screenPoint.x < 540; }
};

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_LT((actual - expected).Length(), 0.01f) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST_F(Canvases, DrawByLayerOrderAndHierarchyAndAreHitInReverse) {
    SceneObject& red = Box("Red", Red);
    SceneObject& green = Box("Green", Green);
    Box("Blue", Blue);
    EXPECT_THAT(Hits(), ElementsAre("Blue", "Green", "Red"));
    EXPECT_EQ(Seen(), Blue);

    Canvas& lifted = Lift(green, 50);
    // The sorting layer outranks the order: Red with -5 on Guide lies above Green with 50, and
    // both lie above Blue on the root canvas. Without the override Green falls back to its place
    // in the hierarchy, below Blue.
    Lift(red, -5).SetSortingLayerName("Guide");
    EXPECT_THAT(Hits(), ElementsAre("Red", "Green", "Blue"));
    EXPECT_EQ(Seen(), Red);

    lifted.SetOverrideSorting(false);
    red.SetLayer(SceneObject::HiddenLayer);
    EXPECT_THAT(Hits(), ElementsAre("Blue", "Green"));
    EXPECT_EQ(Seen(), Blue);

    green.GetComponent<GraphicRaycaster>()->DestroyImmediate();
    EXPECT_THAT(Hits(), ElementsAre("Blue"));
    // Blue was created last, so it is the last child. Once outside the canvas it is neither drawn
    // nor hit, and Green shows although it lost its raycaster.
    root->Children().back()->SetParent(nullptr, Keep::WorldPose);
    EXPECT_THAT(Hits(), ElementsAre());
    EXPECT_EQ(Seen(), Green);
}

TEST_F(Canvases, MasksClipUnlessACanvasLiftsThemAndGroupsFade) {
    SceneObject& mask = Add<Mask>("Mask", {200, 200}).Object();
    SceneObject& box = Box("Box", White, 600, &mask);
    // The mask ends 100 from the centre. 98 and 102 fall into neighbouring pixels on either side
    // of that edge, (540 + 98) / 4 = 159 and (540 + 102) / 4 = 160.
    EXPECT_EQ(Seen({98, 0}), White);
    EXPECT_EQ(Seen({102, 0}), Black);
    EXPECT_THAT(Hits({98, 0}), ElementsAre("Box"));
    EXPECT_THAT(Hits({102, 0}), ElementsAre());

    Lift(box, 1);
    mask.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    root->AddComponent<CanvasGroup>().SetAlpha(0.4f);
    // The lifted box escapes the mask but not the groups above it: 0.5 * 0.4 * 255 = 51.
    EXPECT_EQ(Seen({102, 0}), (Color32{51, 51, 51}));
    EXPECT_THAT(Hits({102, 0}), ElementsAre("Box"));
    mask.GetComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    EXPECT_THAT(Hits(), ElementsAre());
}

TEST_F(Canvases, AMaskTooLargeForNumbersClipsAwayWhatItHolds) {
    struct AnySprite final : ISpriteSource {
        std::shared_ptr<const Sprite> FindSprite(std::string_view) override {
            return Sprite::Create(std::make_shared<Texture>(8, 8, Red));
        }
    };
    // The template looks its sprites up by name, so a source must be in place before Instantiate.
    // Its red texture would show if the mask let something through. The height of 1e308 is far
    // beyond the largest float, about 3.4e38.
    RunState::Install<ISpriteSource>(std::make_unique<AnySprite>());
    Template::Parse(R"({"size": [300, 1e308], "rotation": -2147483648, "Mask": {}, "Image": {"sprite": "a"},
                        "children": {"A": {"stretch": true, "margin": 4, "RawImage": {"sprite": "b"}}}})",
                    "Huge.json")
        .Instantiate(root);
    EXPECT_EQ(Seen(), Black);
}

TEST_F(Canvases, HitsFollowRotationFiltersAndFlags) {
    Add<InvisibleGraphic>("Back", {1080, 1080});
    Image& bar = Add<Image>("Bar", {600, 40});
    bar.Transform().SetLocalEulerAngles({0, 0, 45});
    bar.Transform().SetAnchoredPosition3D({0, 0, -5000});
    // Both points lie about 212 from the centre. The first is on the long axis of the tilted bar,
    // within its half length of 300; the second is square to it, beyond the half width of 20. The
    // depth of -5000 makes no difference on an overlay canvas.
    EXPECT_THAT(Hits({150, 150}), ElementsAre("Bar", "Back"));
    EXPECT_THAT(Hits({150, -150}), ElementsAre("Back"));

    root->AddComponent<LeftHalfOnly>();
    EXPECT_THAT(Hits({150, 150}), ElementsAre());
    EXPECT_EQ(GraphicRaycaster::Raycast({500, 500}), &bar.Object());
    bar.SetRaycastTarget(false);
    EXPECT_THAT(Hits({-40, -40}), ElementsAre("Back"));

    bar.SetRaycastTarget(true);
    // Scaled to zero, the bar has no area to hit or draw, and the graphic behind it is invisible.
    bar.Transform().SetLocalScale({});
    EXPECT_THAT(Hits({-1, -1}), ElementsAre("Back"));
    EXPECT_EQ(Seen(), Black);
}

TEST_F(Canvases, ACameraCanvasHasOneWorldUnitToItsOwnAndAgreesWithItsCamera) {
    Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    camera.Transform().SetPosition({3000, -70, 0});
    camera.SetClearColor(Color::From(Blue));
    root->AddComponent<CanvasScaler>().SetReferenceResolution({540, 960});
    Canvas& canvas = root->RequireComponent<Canvas>();
    canvas.SetRenderMode(RenderMode::Camera);
    canvas.SetWorldCamera(&camera);
    display->Resize(180, 390);
    const RectTransform& box = Add<Image>("Box", {50, 50}, {100, 200}).Transform();

    // 180 pixels stand for a width of 1080, so 390 stand for 2340. The scale is 1080 / 540 = 2,
    // taken from the width. The box thus lies at 540 + 2 * 100 = 740 and 1170 + 2 * 200 = 1570,
    // and a screen offset of 20, -10 is 10, -5 in its own units.
    EXPECT_EQ(Screen::Size(), (Vector2{1080, 2340}));
    EXPECT_EQ(canvas.ScaleFactor(), 2);
    EXPECT_EQ(root->Transform().Size(), (Vector2{540, 1170}));
    EXPECT_EQ(box.WorldScale(), Vector3::All(1));
    ExpectNear(camera.WorldToScreenPoint(box.Position()), {740, 1570, 100});
    ExpectNear(Vector3::From(LocalToScreenPoint(box)), {740, 1570});
    ExpectNear(Vector3::From(ScreenToLocalPoint(box, {760, 1560})), {10, -5});
    EXPECT_EQ(Seen({200, 400}), White);
    EXPECT_EQ(Seen(), Blue);
}

TEST_F(Canvases, APerspectiveCameraConvertsBothWaysEvenBehindItself) {
    Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    camera.fieldOfView = 90;
    camera.targetTexture = std::make_shared<Texture>(200, 100);
    camera.Transform().SetPosition({1, 2, 3});
    camera.Transform().SetLocalEulerAngles({0, 90, 0});

    // Turned by 90 degrees, the camera looks along +x with -z to its right. At 90 degrees of view,
    // 10 units at depth 10 make 50 pixels, half the height. The last point lies 10 behind, so the
    // division by depth mirrors it: 10 up becomes 50 down, at 0.
    const std::pair<Vector3, Vector3> worldAndScreen[] = {
        {{11, 2, 3}, {100, 50, 10}}, {{11, 12, -7}, {150, 100, 10}}, {{-9, 12, 3}, {100, 0, -10}}};
    for (const auto& [world, screen] : worldAndScreen) {
        ExpectNear(camera.WorldToScreenPoint(world), screen);
        ExpectNear(camera.ScreenToWorldPoint(screen), world);
    }
    EXPECT_EQ(camera.WorldToViewportPoint({1, 2, 3}), (Vector3{0.5f, 0.5f, 0}));
}

TEST_F(Canvases, NestedGroupsLineUpTheirActiveChildrenAndFitAroundThem) {
    auto& column = Add<VerticalLayoutGroup>("Column", {200, 0});
    column.SetPadding({10, 20, 30, 40});
    column.SetSpacing(5);
    column.SetStretchChildren(true);
    column.Object().AddComponent<ContentSizeFitter>().SetFitsHeight(true);
    Text& text = Add<Text>("Text", {}, {}, &column.Object());
    text.SetFontSize(40);
    text.SetText("一二三四五");
    text.Object().AddComponent<ContentSizeFitter>().SetFitsHeight(true);
    Box("Hidden", Red, 500, &column.Object()).SetActive(false);
    auto& row = Add<HorizontalLayoutGroup>("Row", {0, 60}, {}, &column.Object());
    row.SetAlignment(TextAnchor::LowerRight);
    Box("First", Red, 30, &row.Object());
    const SceneObject& last = Box("Last", Red, 50, &row.Object());
    Step();

    // Padding runs left, bottom, right, top. The width left for the text is 200 - 10 - 30 = 160,
    // so five glyphs of 40 wrap into two lines, 100 high. The column's height is 20 + 60 + 5 + 100
    // + 40 = 225, without the inactive box, and centring puts its lower edge at 540 - 112.5.
    EXPECT_EQ(ScreenRectOf(column.Transform()), (Rect{440, 427.5f, 200, 225}));
    EXPECT_EQ(ScreenRectOf(text.Transform()), (Rect{450, 512.5f, 160, 100}));
    EXPECT_EQ(ScreenRectOf(last.Transform()), (Rect{560, 447.5f, 50, 50}));
}

TEST_F(Canvases, AnAnimatorPlaysClipsAndPutsItsObjectBack) {
    Image& image = Add<Image>("Pocket", {100, 100});
    image.Transform().SetLocalScale(Vector3::All(2));
    Animator& animator = image.Object().AddComponent<Animator>();
    const auto frame = [](Color32 color) { return Sprite::Create(std::make_shared<Texture>(1, 1, color)); };
    animator.AddClip({.name = "idle", .pulse = 0.5f, .spin = 180});
    animator.AddClip(
        {.name = "open", .duration = 0.83f, .loops = false, .frames = {frame(Red), frame(Green)}});
    int ends = 0;
    animator.finished += [&ends] { ++ends; };

    Step(45);
    // The first clip starts by itself, and its pulse multiplies the object's own scale: 2 * 1.5 =
    // 3.
    ExpectNear(image.Transform().LocalScale(), Vector3::All(3));
    ExpectNear(image.Transform().LocalEulerAngles(), {0, 0, 90});
    animator.Play("open");
    EXPECT_EQ(Seen(), Red);
    // Longer than the 0.83 s of the clip, which does not loop: it holds its last frame and reports
    // its end once.
    Wait(2);
    EXPECT_EQ(Seen(), Green);
    EXPECT_EQ(ends, 1);

    animator.SetEnabled(false);
    EXPECT_EQ(Seen(), White);
    ExpectNear(image.Transform().LocalScale(), Vector3::All(2));
    EXPECT_THROW(animator.Play("missing"), std::invalid_argument);

    struct AnySprite final : ISpriteSource {
        std::shared_ptr<const Sprite> FindSprite(std::string_view) override {
            return Sprite::Create(std::make_shared<Texture>(1, 1));
        }
    };
    // With a source in place the sprite is found, so the error can come from the missing Image
    // alone.
    RunState::Install<ISpriteSource>(std::make_unique<AnySprite>());
    const auto make = [] {
        Template::Parse(R"({"Animator": {"duration": 1, "loop": true, "sprites": ["a"]}})", "Pocket.json")
            .Instantiate();
    };
    EXPECT_THAT(make, testing::ThrowsMessage<TemplateError>(testing::HasSubstr("need an Image")));
}

TEST_F(Canvases, TheShowcaseIsLaidOutAlikeOnEveryPhone) {
    CreateShowcase();
    const auto lines = Player::Get<Text>("Question/Text").Lines();
    // The screen stays 1080 wide at these sizes, so the text must break alike. The tallest phone
    // adds 2340 - 1920 = 420 units, which go to the list: 540 + 420 = 960.
    for (const auto& [width, height, listHeight] :
         {std::tuple{540, 960, 540}, {1080, 1920, 540}, {1080, 2340, 960}}) {
        display->Resize(width, height);
        Step();
        EXPECT_EQ(Player::Get<Text>("Question/Text").Lines(), lines);
        EXPECT_EQ(ScreenRectOf(Player::Get("List").Transform()), (Rect{60, 560, 960, float(listHeight)}));
        // Subtracting half the height pins the probe to 145 above the lower edge on each phone, at
        // x = 540 - 220 = 320.
        EXPECT_EQ(Seen({-220, 145.f - Screen::Height() / 2}), (Color32{0xE2, 0x3B, 0x2A}));
        Player::Screenshot(fmt::format("showcase-{}x{}", width, height));
    }
}

} // namespace
} // namespace sorrelwick::test
