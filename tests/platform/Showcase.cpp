/*
 * Builds one screen that brings together many features of the layout format: text styles, sliced
 * and tinted pictures, rotation, masks, a scrolling list, a slider, an input field and a button.
 * The layout is a text in the code, and its two named pictures are computed pixel by pixel, so no
 * asset files are needed for them. CreateShowcase installs the picture source, expands the layout
 * with a default theme, then parses and instantiates the result.
 */
#include "Showcase.h"

#include "platform/core/RunState.h"
#include "platform/render/Resample.h"
#include "platform/render/Sprite.h"
#include "platform/template/Template.h"
#include "platform/template/Theme.h"

#include <cmath>
#include <numbers>

namespace sorrelwick::test {
namespace {

// Objects with "use" start from an entry in "parts" and add or replace keys, as the wheels do with
// position, rotation and Image. The eight rows need 8 * 110 + 7 * 16 = 992 in height; on a screen
// 1920 high the viewport has 1920 - 1380 - 80 = 460, so the mask cuts the list and it can scroll.
// The raw string ends at the first closing parenthesis followed by a quote, so a text must not end
// in a plain one; the question uses full-width parentheses.
constexpr std::string_view Layout = R"({
"parts": {
  "Row": {"$label": null, "size": [860, 110], "Image": {"color": "#FFE9C4", "cornerRadius": 24}, "children": {
    "Label": {"stretch": true, "margin": [32, 0], "Text": {"text": "$label", "size": 40, "align": "left", "color": "#6B2A12"}}}},
  "Wheel": {"anchor": "left", "pivot": "center", "size": 190, "Image": "test/wheel"}
},
"Canvas": {}, "CanvasScaler": {}, "GraphicRaycaster": {}, "Image": {"color": "#3A0D14"},
"children": {
  "Title": {"anchor": "top", "pos": [0, -40], "size": [900, 140], "Text": {
    "text": "答题赢红包 🧧", "size": 96, "bold": true, "color": "#FFD75E",
    "outline": "#A3200F", "outlineWidth": 6, "shadow": "#00000099", "shadowOffset": [0, -8]}},
  "Question": {"anchor": "top", "pos": [0, -200], "size": [960, 360], "Image": "test/panel", "children": {
    "Text": {"stretch": true, "margin": 56, "Text": {"size": 46, "color": "#4A2410", "align": "top-left",
      "text": "“床前明月光，疑是地上霜”出自<color=#D8261C>哪位诗人</color>的《静夜思》？答对可得<b>1,280.50</b>元，<i>Good luck</i> and have fun！<size=28>（示例金额，不可提现）</size>"}}}},
  "Wheels": {"anchor": "top", "pos": [0, -590], "size": [960, 200], "children": {
    "Upright": {"use": "Wheel", "pos": [95, 0]},
    "Turned": {"use": "Wheel", "pos": [287, 0], "rotation": 17, "children": {"Text": {"Text": {"text": "大奖", "size": 56, "bold": true, "outline": "#000000"}}}},
    "Grey": {"use": "Wheel", "pos": [480, 0], "Image": {"sprite": "test/wheel", "material": "grey"}},
    "Sector": {"use": "Wheel", "pos": [673, 0], "Image": {"sprite": "test/wheel", "fill": 0.7, "fillDirection": "clockwise"}},
    "Square": {"anchor": "left", "pivot": "center", "pos": [865, 0], "size": 130, "rotation": 12, "Image": {"color": "#FFD75E"}}}},
  "List": {"stretch": true, "margin": [60, 560, 60, 820], "Image": "test/panel", "children": {
    "Viewport": {"stretch": true, "margin": 40, "Mask": {}, "InvisibleGraphic": {}, "ScrollRect": {"content": "Content"}, "children": {
      "Content": {"anchor": "top", "width": 860, "VerticalLayoutGroup": {"spacing": 16}, "ContentSizeFitter": {"height": true}, "children": {
        "1": {"use": "Row", "$label": "第一关　唐诗宋词"}, "2": {"use": "Row", "$label": "第二关　成语接龙"},
        "3": {"use": "Row", "$label": "第三关　地理常识"}, "4": {"use": "Row", "$label": "第四关　历史人物"},
        "5": {"use": "Row", "$label": "第五关　生活百科"}, "6": {"use": "Row", "$label": "第六关　自然科学"},
        "7": {"use": "Row", "$label": "第七关　体育竞技"}, "8": {"use": "Row", "$label": "第八关　音乐绘画"}}}}}}},
  "Slider": {"anchor": "bottom", "pos": [0, 460], "size": [880, 36], "Image": {"color": "#00000080", "cornerRadius": 18},
    "Slider": {"value": 0.6, "fill": "Fill", "handle": "Handle"}, "children": {
      "Fill": {"stretch": true, "Image": {"color": "#FFB020", "cornerRadius": 18}},
      "Handle": {"size": 72, "Image": {"cornerRadius": 36}}}},
  "Field": {"anchor": "bottom", "pos": [0, 270], "size": [960, 130], "Image": "test/panel",
    "InputField": {"label": "Label", "placeholder": "Hint"}, "children": {
      "Hint": {"stretch": true, "margin": [48, 0], "Text": {"text": "请输入昵称", "size": 44, "align": "left", "color": "#B09070"}},
      "Label": {"stretch": true, "margin": [48, 0], "Text": {"size": 44, "align": "left", "color": "#4A2410"}}}},
  "Button": {"anchor": "bottom", "pos": [0, 70], "size": [560, 150], "Image": {"color": "#E23B2A", "cornerRadius": 75}, "Button": {},
    "children": {"Text": {"stretch": true, "Text": {"text": "开始答题", "size": 60, "bold": true}}}}
}})";

/// A square picture whose colour `paint` gives for each offset from the centre, cut to rounded corners.
template <class Paint>
std::shared_ptr<Texture> Rounded(int side, float radius, Paint paint) {
    // Filled row by row, the order in which the texture takes its pixels. Half a pixel is added so
    // that `paint` gets the centre of each one: with a side of 128 the offsets run from -63.5 to
    // 63.5.
    std::vector<Pixel> pixels;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            pixels.push_back(paint(x + 0.5f - side / 2.f, y + 0.5f - side / 2.f));
    // Comes after painting, so `paint` need not know about the corners. A radius of half the side
    // leaves a full disc.
    RoundCorners(pixels, side, radius);
    return std::make_shared<Texture>(side, side, std::move(pixels));
}

Pixel PanelColor(float x, float y) {
    // Distance from an inner square that reaches 16 from the centre. Its corners are the centres
    // of the rounded corners, as 64 - 48 = 16, so the border follows the curve at an even width of
    // 48 - 40 = 8. At (50, 0) the depth is 34, which is inside; at (63.5, 0) it is 47.5, on the
    // border.
    const float depth = std::hypot(std::max(std::abs(x) - 16, 0.f), std::max(std::abs(y) - 16, 0.f));
    return depth > 40 ? 0xFFE8A93C : 0xFFFFF8E8;
}

Pixel WheelColor(float x, float y) {
    // Turns the angle from -π..π into 0..6, so the wheel has six sectors in alternating colours.
    // For (100, 100) the angle is π/4, which gives 1.25 * 3 = 3.75, sector 3, an odd one. An angle
    // of exactly π would give 6, which is even and so matches sector 0 next to it.
    const int sector = static_cast<int>((std::atan2(y, x) / std::numbers::pi + 1) * 3);
    // The rim is tested first and covers the sectors from 236 out to the disc's edge at 256.
    return std::hypot(x, y) > 236 ? 0xFFFFD75E : sector % 2 ? 0xFFE23B2A : 0xFFFFF1D0;
}

class Sprites final : public ISpriteSource {
public:
    std::shared_ptr<const Sprite> FindSprite(std::string_view name) override {
        // Any name other than the panel's yields the wheel, so a misspelt name in the layout shows
        // a wheel instead of failing.
        return name == "test/panel" ? m_panel : m_wheel;
    }

private:
    // The borders equal the corner radius, so the corners keep their shape when the panel is
    // stretched, for instance to 960 by 360; 128 - 2 * 48 = 32 pixels in the middle are left to
    // stretch. A change to the radius has to be made in both places.
    std::shared_ptr<const Sprite> m_panel = Sprite::Create(Rounded(128, 48, PanelColor), {48, 48, 48, 48});
    // Needs no borders, as the layout shows the wheel only as a square.
    std::shared_ptr<const Sprite> m_wheel = Sprite::Create(Rounded(512, 256, WheelColor));
};

} // namespace

// The source has to be installed before Instantiate, because the layout refers to its pictures by
// name. "Showcase.json" is just a label passed to both steps; the text comes from Layout. The
// expanded text belongs to a temporary that lasts until the end of the statement, so splitting the
// chain means keeping that result in a variable.
SceneObject& CreateShowcase() {
    RunState::Install<ISpriteSource>(std::make_unique<Sprites>());
    return Template::Parse(Theme().Expand(Layout, "Showcase.json").json, "Showcase.json").Instantiate();
}

} // namespace sorrelwick::test
