/*
 * Builds window templates from fuzzed text and, unless they are refused with a TemplateError,
 * draws and touches them. Seeds come from the game's windows, from the shortest samples of their
 * nodes, from handwritten rarities and from rich text. Instantiate brings the three forms to a
 * scene object: a source is expanded with the theme and stripped by Pack, a packed template is
 * used as it is, and rich text is put on ready-made labels. Everything is made under m_canvas, so
 * SetUp must come before MakeSeeds, which already instantiates samples.
 */
#include "fuzz/Fuzz.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/GraphicRaycaster.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/display/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/storage/Files.h"
#include "platform/template/ComponentRegistry.h"
#include "platform/template/Template.h"
#include "platform/template/TemplateError.h"
#include "platform/template/TemplateValue.h"
#include "platform/template/Theme.h"
#include "platform/widgets/Text.h"
#include "support/Player.h"

#include <map>

namespace sorrelwick::test {
namespace {

using sorrelwick::detail::TemplateValue;

const std::string Windows = SORRELWICK_CONTENT_DIR "/windows/";

/// One label of each way to fit a text into its box.
constexpr std::string_view Labels = R"({"stretch": true, "children": {
    "Wrapped": {"size": [600, 400], "Text": {"size": 60, "outline": "#000000", "shadow": "#00000080"}},
    "Shrunk": {"size": [500, 120], "pos": [0, 500], "Text": {"size": 60, "minSize": 20}},
    "Unbounded": {"pos": [0, -500], "Text": {"size": 40, "wrap": false}}}})";

/// Between them, every component and most of the keys that the game's windows leave alone.
constexpr std::string_view Rarities[] = {
    R"({"size": [300, 90], "scale": [1, 2], "rotation": [0, 10, 30], "pivot": [0, 1], "Text": {"text": "题<size=9>a",
        "size": 40, "minSize": 9, "lineSpacing": 1, "truncate": true, "italic": true, "font": "Noto Serif CJK SC",
        "outline": "#000", "outlineWidth": 2, "shadow": "#000", "shadowOffset": [1, -2]}})",
    R"({"size": [300, 200], "pos": [1, 2, 3], "scale": 1, "rotation": 5, "Mask": {}, "CanvasGroup": {"alpha": 0.5},
        "Image": {"sprite": "a", "borderScale": 2, "cornerRadius": 9, "fill": 0.7, "fillDirection": "clockwise"},
        "children": {"A": {"stretch": [0, 0, 1, 1], "margin": 4, "RawImage": {"sprite": "ab", "cornerRadius": 5}}}})",
    R"({"size": 200, "Image": {"sprite": "ab", "preserveAspect": true}, "UIView": {"offset": 9, "showTime": 1},
        "Animator": {"duration": 1, "loop": true, "pulse": 1, "spin": 9, "sway": 9, "bob": 9, "sprites": ["a"]}})",
    R"({"size": 400, "Image": {}, "ScrollRect": {"content": "A", "inertia": true}, "children": {"A": {"width": 300,
        "VerticalLayoutGroup": {"spacing": 9, "padding": 9}, "ContentSizeFitter": {"height": true},
        "children": {"B": {"height": 900, "Text": "题"}, "C": {"HorizontalLayoutGroup": {}, "EventTrigger": {}}}}}})",
    R"({"size": 400, "Image": {}, "Slider": {"fill": "A", "handle": "B", "min": 0, "max": 9, "value": 3},
        "children": {"A": {"Image": {}}, "B": {"size": 9, "Image": {}, "Toggle": {"on": "A", "isOn": true}}}})",
    R"({"size": 400, "InvisibleGraphic": {}, "InputField": {"label": "A", "placeholder": "B", "limit": 9, "text": "ab"},
        "children": {"A": {"stretch": true, "Text": {"size": 30}}, "B": {"Text": "题"}}})",
    R"({"Canvas": {"camera": "A", "planeDistance": 9, "order": 2}, "CanvasScaler": {"referenceResolution": 900},
        "children": {"A": {"pos": [0, 0, -9], "Camera": {"orthographic": true, "size": 5, "fieldOfView": 60, "near": 1,
        "far": 99, "layers": [0]}}, "B": {"layer": 0, "SpriteRenderer": {"sprite": "a"}, "TextMesh": {"text": "a"}}}})"};

/// Decoding and scaling the real pictures would take nearly all the time. Every other name is a nine-slice.
class TinySprites final : public ISpriteSource {
    // The name's length decides: "a" has one letter and gets borders of 3, which leave a 2 by 2
    // centre of the 8 by 8 texture, while "ab" gets none. A sprite comes back for any name, so
    // this source never reports one as not found.
    std::shared_ptr<const Sprite> FindSprite(std::string_view name) override {
        const Insets border = name.size() % 2 ? Insets{3, 3, 3, 3} : Insets{};
        return Sprite::Create(std::make_shared<Texture>(8, 8, std::vector<Pixel>(64, 0x80402010)), border);
    }
};

class Templates : public RunFixture {
protected:
    /// An input is a window's source, a packed template, or the rich text of some labels.
    enum Form : std::size_t { Source, Packed, RichText, FormCount };
    /// For each combination of components, the shortest node that has it and can stand alone.
    using Samples = std::map<std::string, std::string>;

    void SetUp() override {
        RunState::Install<ISpriteSource>(std::make_unique<TinySprites>());
        OffscreenDisplay::Install(54, 96);
        m_canvas = &SceneObject::Create("Canvas");
        m_canvas->AddComponent<Canvas>().FitToScreen();
        m_canvas->AddComponent<GraphicRaycaster>();
        for (const std::string& file : Files::List(Windows + "theme"))
            m_theme.Add(Files::Read(Windows + "theme/" + file), file);
    }

    Seeds MakeSeeds() const {
        Seeds seeds;
        Samples samples;
        for (const std::string folder : {"ad/", "cash/", "common/", "effects/", "game/", "procedure/"}) {
            for (const std::string& file : Files::List(Windows + folder)) {
                const std::string source = Files::Read(Windows + folder + file);
                // The source goes in unexpanded, because Instantiate packs it for each run;
                // samples are taken from the packed form and need no theme.
                seeds.push_back(FuzzInput::Of({Source}, source));
                TakeSamples(Pack(source), samples);
            }
        }
        for (const auto& [components, json] : samples)
            seeds.push_back(FuzzInput::Of({Packed}, json));
        for (const std::string_view json : Rarities)
            seeds.push_back(FuzzInput::Of({Packed}, json));
        seeds.push_back(
            FuzzInput::Of({RichText}, "再答<color=#FFC83D>3</color>题，<b>即可<i>提现</i></b>。"));
        seeds.push_back(
            FuzzInput::Of({RichText}, "<size=90>Two words</size>\n<color=red>（0.30元）</color>😀"));
        return seeds;
    }

    // Walks the tree and keeps one sample per combination of components. The key joins the
    // component names in the order they stand, so Image before Text gives another key than Text
    // before Image, and nodes without components share the empty key. A node of 120 bytes replaces
    // one of 300, but one of equal length doesn't.
    void TakeSamples(const TemplateValue& node, Samples& samples) const {
        std::string components;
        for (const TemplateValue& member : node.items)
            components += member.IsComponent() ? member.key : "";
        const std::string json = node.ToJson();
        if (!samples.contains(components) || json.size() < samples[components].size()) {
            // Building the node proves that it stands alone. The sample is stored after that, so a
            // node that throws leaves the earlier one in place.
            try {
                Make(json).DestroyImmediate();
                samples[components] = json;
            } catch (const TemplateError&) {
                // It refers to a node outside itself.
            }
        }
        // Children are visited even when the node itself was refused or too long.
        if (const TemplateValue* children = node.Find("children"))
            for (const TemplateValue& child : children->items)
                TakeSamples(child, samples);
    }

    TemplateValue Pack(std::string_view source) const {
        TemplateValue root = TemplateValue::Parse(m_theme.Expand(source, "Fuzz.json").json, "Fuzz.prefab");
        DropGameComponents(root);
        return root;
    }

    /// A window's own class would need the whole game running.
    static void DropGameComponents(TemplateValue& node) {
        // A component that the registry can't create is removed along with its settings. This has
        // to precede the search for children, as erasing members can move the others and leave a
        // pointer to them stale.
        std::erase_if(node.items, [](const TemplateValue& member) {
            return member.IsComponent() && !ComponentRegistry::Create(member.key);
        });
        if (TemplateValue* children = node.Find("children"))
            for (TemplateValue& child : children->items)
                DropGameComponents(child);
    }

    SceneObject& Make(std::string_view json) const {
        return Template::Parse(json, "Fuzz.prefab").Instantiate(m_canvas);
    }

    SceneObject& Instantiate(FuzzInput input) const {
        const std::size_t form = input.Choose(FormCount);
        // A packed input goes to the parser untouched, so it may name components that Pack would
        // have dropped.
        if (form != RichText)
            return form == Source ? Make(Pack(input.Rest()).ToJson()) : Make(input.Rest());

        SceneObject& labels = Make(Labels);
        // All three labels get the same text, so one input is wrapped, shrunk and left unbounded.
        for (Text* label : labels.GetComponentsInChildren<Text>())
            label->SetText(input.Rest());
        return labels;
    }

    void Try(FuzzInput input) {
        Ref<SceneObject> copy;
        try {
            // Only a TemplateError counts as a refusal; another exception leaves Try.
            copy = Instantiate(input);
        } catch (const TemplateError& error) {
            m_lastRefusal = error.what();
            Step();
            return;
        }
        Step();
        Screen::Capture();
        // Drags from the centre: on the 54 by 96 display that is from 27, 48 to 87, 168, so the
        // touch ends outside the screen.
        m_player.TouchDown(Screen::Size() / 2);
        m_player.TouchMove(Screen::Size() / 2 + Vector2{60, 120});
        m_player.TouchUp();
        Screen::Capture();
        // The touch may have led to the object's end, so the reference is tested before use. The
        // Step that follows gives the destruction a frame before the next input.
        if (copy)
            copy->Destroy();
        Step();
    }

    Theme m_theme;
    SceneObject* m_canvas = nullptr;
    Player m_player{*this};
    std::string m_lastRefusal;
};

TEST_F(Templates, AreRefusedOrCanBeDrawnAndTouched) {
    Fuzz(*this, MakeSeeds(), [this](FuzzInput input) { Try(input); });
    // A later accepted input doesn't clear the message, so one refused seed is enough to fail
    // here.
    EXPECT_EQ(m_lastRefusal, "") << "The seeds are all sound.";
}

} // namespace
} // namespace sorrelwick::test
