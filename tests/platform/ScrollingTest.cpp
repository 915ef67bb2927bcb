/*
 * Scrolls a long list and a grid of recycled cells with simulated drags and wheel turns, then
 * checks where things end up on screen. The list tests read the offset of the content. The grid
 * tests find a cell by the name it takes from its item, while a context shared by the grid and its
 * cells counts how many were made and filled. Expected places follow from the layout in the
 * fixture, so a change to a size, padding or spacing there changes the numbers in the tests.
 */
#include "platform/ControlsFixture.h"
#include "platform/template/ComponentRegistry.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ScrollRect.h"

#include <numeric>

namespace sorrelwick::test {
namespace {

struct Tally : GridContext {
    int cellsMade = 0;
    int itemsShown = 0;
};

struct NumberCell : GridCell<int, Tally> {
    void Initialize() override { ++GetContext().cellsMade; }
    void UpdateContent(const int& item) override {
        ++GetContext().itemsShown;
        // The name lets a test look a cell up by what it shows; "!" marks the selected item.
        Object().SetName(std::to_string(item) + (Index() == GetContext().selectedIndex ? "!" : ""));
    }
};

struct NumberGrid : GridView<int, Tally> {};

std::vector<int> Numbers(int count, int first = 0) {
    std::vector<int> numbers(static_cast<std::size_t>(count));
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

class ScrollingTest : public ControlsFixture {
protected:
    /// A view 600 high on a content 2600 high.
    ScrollRect& ShowList(const std::string& keys) {
        // The content can travel 2600 - 600 = 2000. Progress covers the view while the content is
        // at its top, so a drag there starts over a slider and must still reach the list.
        Show(R"("List": {"size": 600, "Image": {}, "ScrollRect": {"content": "Content", )" + keys + R"(},
                 "children": {"Content": {"anchor": "top", "stretch": "x", "height": 2600, "children": {
                     "Progress": {"anchor": "top", "size": 600, "Image": {}, "Slider": {}}}}}})");
        return player.Get<ScrollRect>("List");
    }
    float Offset() { return player.Get("Content").Transform().AnchoredPosition().y; }

    /// Its view spans the screen from 660 up to 1260.
    NumberGrid& ShowGrid() {
        // Has to come before Show, whose layout uses both types as keys.
        ComponentRegistry::Register<NumberCell, NumberGrid>();
        Show(R"("Grid": {"size": 600, "active": false,
                         "NumberGrid": {"cell": "Cell", "columns": 2, "spacing": 20, "padding": [30, 50]},
                         "children": {"Cell": {"stretch": "x", "height": 100, "Image": {}, "NumberCell": {}}}})");
        auto& grid = player.Get<NumberGrid>("Grid");
        // The grid is still inactive and gets its items before it is first shown.
        grid.UpdateContents(Numbers(1001));
        grid.Object().SetActive(true);
        return grid;
    }
    Vector2 PlaceOf(std::string_view cell) {
        // Finding the cell is not enough: it must also be where a finger can reach it.
        EXPECT_TRUE(player.CanTap(cell)) << cell;
        return player.CenterOf(player.Get(cell));
    }
};

TEST_F(ScrollingTest, ContentFollowsTheFingerCoastsAndSpringsBack) {
    ScrollRect& list = ShowList(R"("movement": "elastic")");
    player.Drag("List", {80, 300}, 3 * FrameSeconds);
    // At least the 300 the finger moved; the rest is coasting that has already begun. The 80
    // sideways must have no effect, as checked below.
    EXPECT_GE(Offset(), 300);
    EXPECT_LT(Offset(), 400);
    Wait(0.3);
    EXPECT_GT(Offset(), 500);
    EXPECT_EQ(list.Content()->Transform().AnchoredPosition().x, 0);

    // A touch stops the coasting.
    player.TapAt({540, 960});
    EXPECT_EQ(list.Velocity(), Vector2{});

    // Position 1 is the top. Pulling 400 beyond it moves the content by less than 300, because the
    // elastic edge resists.
    list.SetVerticalNormalizedPosition(1);
    player.Drag("List", {0, -400});
    EXPECT_LT(Offset(), -50);
    EXPECT_GT(Offset(), -300);
    Wait(1.5);
    EXPECT_NEAR(Offset(), 0, 0.01);
    // Listens only once the content has settled: a list at rest must not go on reporting changes.
    Note(list.valueChanged, "moved");
    Wait(1);
    EXPECT_EQ(ReadDiary(), "");
}

TEST_F(ScrollingTest, ClampedContentStopsAtItsEnds) {
    ScrollRect& list = ShowList(R"("movement": "clamped", "inertia": false)");
    Vector2 reported;
    list.valueChanged += {this, [&](Vector2 position) { reported = position; }};
    player.Drag("List", {0, -200});
    EXPECT_EQ(Offset(), 0);
    // A notch is 120, so two give 240, and the reported position is 1 - 240 / 2000 = 0.88.
    player.Scroll("List", -2);
    EXPECT_EQ(Offset(), 240);
    EXPECT_FLOAT_EQ(reported.y, 0.88f);
    // Would be 11880, but stops at the end of the travel.
    player.Scroll("List", -99);
    EXPECT_EQ(Offset(), 2000);

    // Content shorter than the view has no travel left, so the offset falls back to 0.
    list.Content()->Transform().SetSizeDelta({0, 100});
    Step();
    EXPECT_EQ(Offset(), 0);
}

TEST_F(ScrollingTest, AGridShowsAnyNumberOfItemsWithAFewCells) {
    NumberGrid& grid = ShowGrid();
    // A column is (600 - 20) / 2 = 290 wide, so the first centre is 240 + 145 = 385 and the second
    // 310 further. The top cell lies at 1260 - 30 - 50 = 1180, and rows are 120 apart.
    EXPECT_EQ(PlaceOf("0"), (Vector2{385, 1180}));
    EXPECT_EQ(PlaceOf("3"), (Vector2{695, 1060}));

    const int shownBefore = grid.GetContext().itemsShown;
    player.Scroll("Grid", -2);
    // Item 13 is in row 6: 1180 - 6 * 120 + 240 = 700.
    EXPECT_EQ(PlaceOf("13"), (Vector2{695, 700}));
    EXPECT_EQ(grid.GetContext().itemsShown - shownBefore, 2) << "only the row that came into view";

    grid.JumpTo(500, ListGridScrollTo::UP);
    // UP puts the row below the top padding, at 1180; DOWN above the bottom padding, at 660 + 50 +
    // 50 = 760; MED halfway between, at 970.
    EXPECT_EQ(PlaceOf("500!").y, 1180);
    grid.JumpTo(501, ListGridScrollTo::DOWN);
    EXPECT_EQ(PlaceOf("501!").y, 760);
    grid.ScrollTo(40, 0.5f, Ease::InOutSine, ListGridScrollTo::MED);
    Wait(0.6);
    EXPECT_EQ(PlaceOf("40!").y, 970);
    grid.JumpTo(1000, ListGridScrollTo::UP);
    // The last row cannot rise to the top, as the scrolling ends there, so UP gives the same place
    // as DOWN.
    EXPECT_EQ(PlaceOf("1000!").y, 760);
    // Six rows of two cells served all 1001 items.
    EXPECT_EQ(grid.GetContext().cellsMade, 12);
}

TEST_F(ScrollingTest, AGridFollowsNewContentsAndSpacing) {
    NumberGrid& grid = ShowGrid();
    grid.JumpTo(900);
    // The offset for item 900 is far beyond three items and must come back to the top.
    grid.UpdateContents(Numbers(3, 7000));
    grid.SetPaddingTop(0);
    grid.SetSpacingY(100);
    // Index 2 opens the second row: 1260 - 0 - 200 - 50 = 1010.
    EXPECT_EQ(PlaceOf("7002"), (Vector2{385, 1010}));
    EXPECT_EQ(grid.Object().GetComponentsInChildren<NumberCell>().size(), 3u);

    grid.UpdateContents({});
    // A jump to an item that does not exist must pass without effect.
    grid.JumpTo(5);
    EXPECT_TRUE(grid.Object().GetComponentsInChildren<NumberCell>().empty());
}

} // namespace
} // namespace sorrelwick::test
