/*
 * Measures how text is broken into lines, fitted, given carets and drawn. The layout tests compare
 * lines, sizes and rectangles, using a font size at which the widths are round numbers. The
 * drawing tests read the screen back and find the bounds of one colour, so glyph, outline and
 * shadow each get a colour of their own.
 */
#include "platform/widgets/Text.h"

#include "CanvasFixture.h"

#include <algorithm>
#include <climits>

namespace sorrelwick::test {
namespace {

using Lines = std::vector<std::string>;

class Texts : public CanvasFixture {
protected:
    /// An ideograph is 40 units wide and a line 50 high.
    Text& Label(std::string_view content, Vector2 size, TextStyle style = {}) {
        // Each call adds a new object, so the labels of earlier cases are still on the canvas.
        Text& text = Add<Text>("Label", size);
        // The font size of the given style is overwritten; a test that needs another one has to
        // call SetStyle itself.
        style.fontSize = 40;
        text.SetStyle(style);
        text.SetText(content);
        return text;
    }

    /// The screen pixels in which a colour shows at full strength.
    static PixelRect Ink(Color32 color) {
        const auto shot = Screen::ReadPixels({340, 440, 400, 200});
        // The rectangle starts inside out, so the first match sets all its edges and it stays
        // empty when the colour is not found.
        PixelRect ink{400, 200, 0, 0};
        // Rows are counted from the top here but from the bottom in GetPixel, hence 199 - y.
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 400; ++x)
                if (shot->GetPixel(x, 199 - y) == color)
                    ink = ink.Union({x, y, x + 1, y + 1});
        return ink;
    }
};

TEST_F(Texts, BreakLinesAsChineseIsSet) {
    // Four ideographs fill the 160 units. A full stop may not begin a line, so it takes 四 down
    // with it, and an opening bracket may not end one. A number stays whole unless it is wider
    // than the line: seven zeros fit and an eighth does not. A line break at the very end adds an
    // empty line.
    const std::pair<std::string_view, Lines> cases[] = {
        {"一二三四五", {"一二三四", "五"}},
        {"一二三四。五", {"一二三", "四。五"}},
        {"一二三《四》", {"一二三", "《四》"}},
        {"可得到300元", {"可得到", "300元"}},
        {"一二三quiz game", {"一二三", "quiz", "game"}},
        {"00000000000", {"0000000", "0000"}},
        {"一\n\n二\n", {"一", "", "二", ""}},
        {"", {""}},
    };
    for (const auto& [content, lines] : cases)
        EXPECT_EQ(Label(content, {160, 50}).Lines(), lines);
}

TEST_F(Texts, BalanceTheirLinesWhenAsked) {
    // Balancing keeps the number of lines and evens their lengths: nine ideographs go from 4, 4
    // and 1 to 3, 3 and 3. Each paragraph is balanced by itself.
    const std::pair<std::string_view, Lines> cases[] = {
        {"一二三四五", {"一二三", "四五"}},
        {"一二三四五六七八九", {"一二三", "四五六", "七八九"}},
        {"一二三四", {"一二三四"}},
        {"一\n二三四五", {"一", "二三四五"}},
    };
    for (const auto& [content, lines] : cases)
        EXPECT_EQ(Label(content, {160, 50}, {.balanced = true}).Lines(), lines) << content;
}

TEST_F(Texts, ObeyWellFormedTagsAndShowTheRest) {
    // An unclosed tag still counts, but a malformed one, or an end without a beginning, is shown
    // as it was typed. A byte that is not UTF-8 becomes U+FFFD.
    const std::pair<std::string_view, std::string> cases[] = {
        {"<b><color=#FF0000>红</color></b><size=20><i>小</i></size>", "红小"},
        {"<color=\"red\">未关", "未关"},
        {"1<2>0 <color=#GG>x</color></b><", "1<2>0 <color=#GG>x</color></b><"},
        {"a\xFF", "a\uFFFD"},
    };
    for (const auto& [content, shown] : cases)
        EXPECT_EQ(Label(content, {}).Lines(), Lines{shown});
    EXPECT_EQ(Label("<b>x</b>", {}, {.richText = false}).Lines(), Lines{"<b>x</b>"});
}

TEST_F(Texts, TruncateOverflowOrShrinkToFit) {
    constexpr std::string_view Nine = "一二三四五六七八九";
    // Two lines take 100 of the 110 units and a third would need 150. In the next case not even
    // one fits, but the first line is kept.
    EXPECT_EQ(Label(Nine, {160, 110}, {.verticalOverflow = VerticalWrapMode::Truncate}).Lines().size(), 2u);
    EXPECT_EQ(Label(Nine, {160, 10}, {.verticalOverflow = VerticalWrapMode::Truncate}).Lines().size(), 1u);
    EXPECT_EQ(Label(Nine, {160, 10}, {.horizontalOverflow = HorizontalWrapMode::Overflow}).Lines().size(),
              1u);
    // The width is that of the unbroken text, 9 * 40 = 360. The height is that of three lines in
    // the box: 50 for the first and 2 * 50 for each of the others. The unknown font changes
    // nothing.
    EXPECT_EQ(Label(Nine, {160, 10}, {.font = "No Such Font", .lineSpacing = 2}).PreferredSize(),
              (Vector2{360, 250}));

    // At 32 a line holds five ideographs and is 40 high, so two lines fit; at 33 only four go in a
    // line, and three lines are too high. The other boxes end at the limits, even where the
    // smallest size does not fit.
    for (const auto& [box, size] : {std::pair{Vector2{160, 100}, 32}, {{900, 900}, 60}, {{10, 10}, 12}})
        EXPECT_EQ(Label(Nine, box, {.bestFit = true, .minSize = 12, .maxSize = 60}).FittedFontSize(), size);
    const TextStyle anySize{.bestFit = true, .minSize = INT_MIN, .maxSize = INT_MAX};
    EXPECT_EQ(Label(Nine, {160, 100}, anySize).FittedFontSize(), 32);
}

TEST_F(Texts, PlaceCaretsAndFindThemAgain) {
    const Text& text = Label("一二三四五", {160, 200}, {.alignment = TextAnchor::LowerRight});
    // The origin is the middle of the box. The first of two lines stands 50 above the bottom at
    // -100, and one ideograph in from the left is -80 + 40 = -40. An index past the end counts as
    // the end.
    EXPECT_EQ(text.CaretRect(1), (Rect{-40, -50, 0, 50}));
    EXPECT_EQ(text.CaretRect(99), (Rect{80, -100, 0, 50}));
    // A point 15 to the right is still nearer to this caret than to the next, 40 away.
    for (std::size_t index = 0; index <= 5; ++index)
        EXPECT_EQ(text.CaretIndexAt(text.CaretRect(index).Center() + Vector2{15, 0}), index);
    EXPECT_EQ(Label("", {160, 200}).CaretRect(0), (Rect{0, -25, 0, 50}));
}

TEST_F(Texts, InkTheirColoursOutlineAndShadowWhereTheyBelong) {
    Text& text = Label("国<color=#FF0000>国</color>", {400, 200});
    text.SetColor(Color::From(Green));
    const PixelRect first = Ink(Green), second = Ink(Red);
    EXPECT_EQ(second.left - first.left, 40);
    // In a picture 400 wide, equal gaps at the left and right make these two edges add up to 400.
    EXPECT_NEAR(first.left + second.right, 400, 2);
    EXPECT_NEAR(first.top + first.bottom, 200, 3);

    text.SetEffects({.outlineColor = Color::From(Blue),
                     .outlineWidth = 4,
                     .shadowColor = Color::White(),
                     .shadowOffset = {0, -10}});
    EXPECT_EQ(Ink(Green), first);
    EXPECT_NEAR(Ink(Blue).left, first.left - 4, 1);
    // The outline casts a shadow too. An offset of -10 goes down, which is a larger row number
    // here.
    EXPECT_EQ(Ink(White).bottom, Ink(Blue).bottom + 10);
}

TEST_F(Texts, StayReadableWithAnAbsurdOutlineOrShadow) {
    Text& text = Label("国", {400, 200});
    text.SetColor(Color::From(Green));
    const PixelRect plain = Ink(Green);
    // The effects may be cut down or lost, but the glyph must stay where it was. Doubling 3e38
    // would already overflow a float.
    for (const TextEffects& effects :
         {TextEffects{.outlineColor = Color::White(), .outlineWidth = 999999},
          TextEffects{.shadowColor = Color::White(), .shadowOffset = {0, 999999}},
          TextEffects{.shadowColor = Color::White(), .shadowOffset = {-3e38f, 0}}}) {
        text.SetEffects(effects);
        EXPECT_EQ(Ink(Green), plain);
    }

    // Glyphs as large as they come, in a line as wide as a picture can be.
    text.SetStyle({.fontSize = 1000, .horizontalOverflow = HorizontalWrapMode::Overflow});
    text.SetText("国国国国国国国国国");
    text.SetEffects({.outlineColor = Color::White(), .outlineWidth = 3e38f});
    EXPECT_FALSE(Ink(Green).IsEmpty());
    EXPECT_FALSE(Ink(White).IsEmpty());
}

} // namespace
} // namespace sorrelwick::test
