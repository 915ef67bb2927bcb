/*
 * Turns JSON into scene objects and checks what comes out, or which message a mistake gives. A
 * Theme gathers parts, styles and palette entries, and its Expand writes them into one JSON text
 * that Template::Parse reads without the theme. Instantiate then builds the objects and configures
 * their components before any of them wakes. The Probe component stands in for real ones: it reads
 * one property of each kind and keeps what it got for the tests to compare.
 */
#include "platform/template/Template.h"

#include "platform/scene/SceneGraph.h"
#include "platform/template/ComponentRegistry.h"
#include "platform/template/Properties.h"
#include "platform/template/TemplateError.h"
#include "platform/template/Theme.h"
#include "platform/widgets/Text.h"
#include "support/RunFixture.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace sorrelwick::test {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// Configure receives the properties of this component's JSON object, and Awake then records what
// the partner looked like at that moment. An empty partnerNoteAtAwake would mean that a component
// woke before its partner was configured.
struct Probe : Component {
    struct Row {
        // Require throws when the key is absent, whereas the Read calls below accept that and
        // leave a Probe with only some of its keys.
        void Configure(const Properties& properties) { properties.Require("count", count); }

        int count = 0;
    };

    void Configure(const Properties& properties) override {
        properties.Read("target", target);
        properties.Read("partner", partner);
        properties.Read("note", note);
        properties.Read("rows", rows);
        properties.Read("sprite", sprite);
    }
    void Awake() override { partnerNoteAtAwake = partner ? partner->note : ""; }

    Ref<SceneObject> target;
    Ref<Probe> partner;
    std::string note, partnerNoteAtAwake;
    std::vector<Row> rows;
    std::shared_ptr<const Sprite> sprite;
};

class TemplateTest : public RunFixture {
protected:
    // Probe must be registered before a template names it, or the name would be reported as an
    // unknown component.
    void OnRunStarted() override {
        RunFixture::OnRunStarted();
        ComponentRegistry::Register<Probe>();
    }

    // The file name given here matters to the tests: the root object is named Shop after it, and
    // error messages begin with it.
    static SceneObject& Make(std::string_view json, SceneObject* parent = nullptr) {
        return Template::Parse(json, "ui/Shop.json").Instantiate(parent);
    }
    // The path must lead to a child that holds a Probe.
    static Probe& ProbeAt(SceneObject& root, std::string_view path) {
        return root.FindChild(path)->RequireComponent<Probe>();
    }
};

TEST_F(TemplateTest, ShortFormsPlaceANodeInItsParent) {
    // With its pivot at the bottom left, the parent's corner lies on the origin, so the world
    // corners of a child are also its place in the parent.
    SceneObject& parent = Make(R"({"size": [1000, 600], "pivot": "bottom-left"})");
    // Each rectangle is left, bottom, width and height in a parent of 1000 by 600. A pivot follows
    // the anchor unless it is given: at the top right, x is 1000 - 10 - 100 = 890 and y is 600 -
    // 20 - 50 = 530. Four margins are left, bottom, right and top, two are horizontal and
    // vertical, and one serves all sides. A stretched axis ignores its size, which is why the 7
    // has no effect.
    const std::pair<const char*, Rect> cases[] = {
        {R"({"size": 100})", {450, 250, 100, 100}},
        {R"({"anchor": "top-right", "pos": [-10, -20], "size": [100, 50]})", {890, 530, 100, 50}},
        {R"({"anchor": [0.25, 0], "pivot": "center", "size": 100})", {200, -50, 100, 100}},
        {R"({"stretch": true, "size": 7, "margin": [10, 20, 30, 40]})", {10, 20, 960, 540}},
        {R"({"stretch": "x", "anchor": "top", "height": 80, "margin": 50, "pos": [0, -5]})",
         {50, 515, 900, 80}},
        {R"({"stretch": "y", "anchor": "left", "width": 80, "margin": [0, 100]})", {0, 100, 80, 400}},
        {R"({"stretch": [0.5, 0, 1, 0.5], "margin": 10})", {510, 10, 480, 280}},
    };
    for (const auto& [json, expected] : cases) {
        const auto corners = Make(json, &parent).Transform().WorldCorners();
        EXPECT_EQ(Rect::FromCorners(corners[0].XY(), corners[2].XY()), expected) << json;
    }
}

TEST_F(TemplateTest, ReferencesLeadIntoTheSameCopyWhichIsWholeBeforeItWakes) {
    // A path starts at the node that holds it, "/" is the root and ".." the parent. Both A and B
    // have a child called Icon, so a search by name alone could find the wrong one.
    const auto shop = Template::Parse(R"({"Probe": {"note": "window", "partner": "B/Icon"}, "children": {
        "A": {"Probe": {"target": "Icon", "partner": "/"}, "children": {"Icon": {}}},
        "B": {"Probe": {"target": "Icon"}, "children": {"Icon": {"Probe": {"note": "late", "target": ".."}}}}}})",
                                      "ui/Shop.prefab");
    // This first copy stays in the scene, so that references of the second would be caught if they
    // led into it.
    shop.Instantiate();
    SceneObject& root = shop.Instantiate();

    EXPECT_EQ(root.Name(), "Shop");
    // The root's partner lies deeper in the tree, and its note is already there when the root
    // wakes.
    EXPECT_EQ(root.RequireComponent<Probe>().partnerNoteAtAwake, "late");
    EXPECT_EQ(ProbeAt(root, "A").target, root.FindChild("A/Icon"));
    EXPECT_EQ(ProbeAt(root, "B").target, root.FindChild("B/Icon"));
    EXPECT_EQ(ProbeAt(root, "B/Icon").target, root.FindChild("B"));

    // A copy can be copied again. The reference to Icon lies inside the copied part and moves to
    // the new Icon, while the partner lies outside it and stays the old root.
    SceneObject& copy = Template::Copy(Template::Copy(*root.FindChild("A")));
    EXPECT_EQ(copy.RequireComponent<Probe>().target, copy.FindChild("Icon"));
    EXPECT_EQ(copy.RequireComponent<Probe>().partner, root.GetComponent<Probe>());
    EXPECT_THROW(Template::Copy(SceneObject::Create("Handmade")), TemplateError);
}

TEST_F(TemplateTest, AnExpandedTemplateStandsAlone) {
    Theme theme;
    // A null default makes a parameter compulsory. Price builds on Button and passes its own label
    // on, so an amount travels through two parts before it reaches the Caption.
    theme.Add(R"({"parts": {
        "Label": {"$text": null, "Text": {"style": "title", "text": "$text"}},
        "Button": {"$label": "好", "size": [400, 100], "children": {
            "Caption": {"use": "Label", "$text": "$label"}, "Badge": {}}},
        "Price": {"use": "Button", "$amount": 1, "$label": "<color=@gold>${amount}</color>元"}}})",
              "parts.json");
    // The parts above already name the colour gold and the style title, which are added only here,
    // so names are looked up in Expand and not in Add.
    theme.Add(R"({"palette": {"gold": "#FFC800", "accent": "@gold", "large": 60},
                  "styles": {"body": {"size": 40, "color": "@accent/20"}, "title": {"style": "body", "size": "@large"}}})",
              "look.json");
    SceneObject& root = Make(theme
                                 .Expand(R"({"children": {
        "Plain": {"use": "Button"},
        "Dear": {"use": "Price", "$amount": 30, "width": 200,
                 "children": {"Caption": {"Text": {"size": 20}}, "Badge": null, "Extra": {"Text": "$$5"}}}}})",
                                         "Shop.json")
                                 .json);

    const auto& plain = root.FindChild("Plain/Caption")->RequireComponent<Text>();
    EXPECT_EQ(plain.GetText(), "好");
    EXPECT_EQ(plain.FontSize(), 60);
    // The colour goes from accent to gold, and the 20 after the slash is a percentage of opacity:
    // 255 * 0.2 = 51.
    EXPECT_EQ(plain.GetColor().ToColor32(), (Color32{255, 200, 0, 51}));

    const auto& dear = root.FindChild("Dear/Caption")->RequireComponent<Text>();
    EXPECT_EQ(dear.GetText(), "<color=#FFC800>30</color>元");
    // The size given for this Caption wins over the 60 that the style takes from the palette.
    EXPECT_EQ(dear.FontSize(), 20);
    // The width replaces one half of the Button's size of 400 by 100 and leaves the height.
    EXPECT_EQ(root.FindChild("Dear")->Transform().Size(), (Vector2{200, 100}));
    // A null in place of a child takes away the one that the part would bring.
    EXPECT_EQ(root.FindChild("Dear/Badge"), nullptr);
    // A doubled dollar sign stands for a plain one, so this is no parameter.
    EXPECT_EQ(root.FindChild("Dear/Extra")->RequireComponent<Text>().GetText(), "$5");
}

TEST(Theme, ListsEachSpriteWithThePlaceThatNamesIt) {
    Theme theme;
    theme.Add(R"({"parts": {"Icon": {"$sprite": "a/default", "Image": "$sprite"},
                            "Unused": {"Image": "a/unused"}}})",
              "parts.json");
    const auto expanded = theme.Expand(R"({"use": "Icon", "children": {
        "One": {"use": "Icon", "$sprite": "a/given"}, "Blank": {"use": "Icon", "$sprite": ""},
        "Two": {"Wheel": {"clips": [{"frameSprites": ["a/given", "a/frame"]}], "name": "a/not"}}}})",
                                       "Shop.json");
    std::string list;
    for (const auto& sprite : expanded.sprites)
        list += fmt::format("{}@{}:{} ", sprite.name, sprite.file, sprite.line);
    // A sprite is listed once, at the first place that names it, which for a default is the file
    // of the part. Left out are the blank name, the part that nobody uses and the text under
    // "name", which is not a sprite.
    EXPECT_EQ(list, "a/default@parts.json:1 a/given@Shop.json:2 a/frame@Shop.json:3 ");

    EXPECT_THAT([&] { theme.Add("{\n\"parts\": {\"Icon\": {}}}", "more.json"); },
                ThrowsMessage<TemplateError>("more.json:2: more.parts.Icon: \"Icon\" is also in parts.json"));
}

TEST_F(TemplateTest, AMistakeNamesTheFileAndThePlaceAndLeavesNothingBehind) {
    // Each case is put inside the Panel node, and its message goes on directly after the node's
    // path. It therefore starts with a dot and a key, or with a colon when the node itself is at
    // fault.
    const std::pair<const char*, const char*> cases[] = {
        {R"("size": [1, 2,])", ".size: syntax error"},
        {R"("size": 1, "size": 2)", R"(.size: "size" is given twice)"},
        {R"("sise": 1)", R"(.sise: unknown key "sise")"},
        {R"("size": [1, 2, 3])", ".size: expected 2 numbers, found 3"},
        {R"("active": "no")", R"(.active: expected true or false, found "no")"},
        {R"("anchor": "upper")", R"(.anchor: "upper" is not one of center, top)"},
        {R"("children": [{}])", ": expected {...}, found [...]"},
        {R"("Buton": {})", R"(.Buton: unknown component "Buton")"},
        {R"("Probe": {"rows": [{"count": 1, "cuont": 2}]})", R"(.Probe.rows[0].cuont: unknown key "cuont")"},
        {R"("Probe": {"rows": [{}]})", R"(.Probe.rows[0]: "count" is missing)"},
        {R"("Probe": {"rows": [{"count": 1.5}]})", ".Probe.rows[0].count: expected a whole number"},
        {R"("Probe": {"target": "Ghost"})", R"(.Probe.target: unknown node "Ghost")"},
        {R"("Probe": {"partner": "/"})", R"(.Probe.partner: "/" has no Probe)"},
        {R"("Probe": {"sprite": "a/b"})", R"(.Probe.sprite: unknown sprite "a/b")"},
        {R"("Text": {"color": "#12"})", R"(.Text.color: "#12" is not a colour)"},
        {R"("Text": {"color": "@teal"})", R"(.Text.color: "teal" is not in the palette)"},
        {R"("Text": "$label")", R"(.Text: unknown parameter "$label")"},
        {R"("use": "Pannel")", R"(.use: "Pannel" is not in the parts)"},
        {R"("use": "Label")", R"(: "$text" is missing)"},
        {R"("use": "Label", "$txet": "")", R"(.$txet: unknown parameter "$txet")"},
    };
    // The doubled braces come out of fmt as single ones. The members land on the third line, which
    // every expected message names, and the comment on the first line shows that comments are
    // allowed.
    constexpr auto Frame = R"({{"parts": {{"Label": {{"$text": null, "Text": "$text"}}}}, // a comment
                                "children": {{
                                "Panel": {{{}}}}}
                              }})";
    for (const auto& [members, problem] : cases) {
        const std::string json = fmt::format(Frame, members);
        EXPECT_THAT([&] { Make(json); }, ThrowsMessage<TemplateError>(
                                             HasSubstr(std::string("ui/Shop.json:3: Shop/Panel") + problem)));
    }
    // A uses itself in a child, so expanding it would never end unless the circle is noticed.
    EXPECT_THAT([] { Make(R"({"use": "A", "parts": {"A": {"children": {"B": {"use": "A"}}}}})"); },
                ThrowsMessage<TemplateError>(HasSubstr(R"("A" is defined by itself)")));
    EXPECT_THAT([] { Make(""); }, ThrowsMessage<TemplateError>(HasSubstr("ui/Shop.json:1")));
    // Some mistakes come to light only once building could have begun, so no half-made root may be
    // left in the scene.
    EXPECT_TRUE(SceneGraph::Current().Roots().empty());
}

} // namespace
} // namespace sorrelwick::test
