/*
 * Checks lists that show many records through a few reused item views. The tests open ListsWindow,
 * whose named lists differ in layout, and fill them with the numbers from 0 up, so that an item's
 * text equals its record's index. They then move the content, drag it or jump to a cell, and
 * compare the active items, their screen positions and the reported clicks. A frame must pass
 * after the content is moved by hand before the items are read.
 */
#include "Probes.h"
#include "platform/canvas/ScreenSpace.h"
#include "platform/widgets/ScrollRect.h"
#include "ui/list/UGridListView.h"
#include "ui/list/USimpleListView.h"

namespace sorrelwick::test {
namespace {

class NumberItem final : public IUListItemView {
public:
    // The cast demands exactly the int that Fill stores; a record of another type would throw
    // std::bad_any_cast.
    void SetData(const std::any& data) override {
        SetText("Txt_Number", std::to_string(std::any_cast<int>(data)));
    }
    void OnHide() override { ++timesHidden; }

    int timesHidden = 0;
};

class ProbeList final : public USimpleListView {
public:
    std::vector<int> clicks;
    float progress = 0;

private:
    void OnClick(int index) override { clicks.push_back(index); }
    void OnProgress(float value) override { progress = value; }
};

class Lists : public ProbeFixture {
protected:
    // Replaces the base registration without calling it, so the probe windows are not registered
    // here.
    void RegisterTypes() override { ComponentRegistry::Register<NumberItem, ProbeList>(); }
    void SetUp() override {
        ProbeFixture::SetUp();
        Open("ListsWindow");
    }

    // List sets the type by which the component is looked up and returned. Calling it again on the
    // same list replaces the records and keeps the component.
    template <class List = IUListView>
    static List& Fill(std::string_view name, int count) {
        IUListView::Records records;
        for (int number = 0; number < count; ++number)
            records.emplace_back(number);
        auto& list = Player::Get<List>(name);
        list.SetData(std::move(records));
        return list;
    }

    static SceneObject& Content(const IUListView& list) { return *list.Object().FindChild("content"); }
    static std::vector<NumberItem*> Items(const IUListView& list, Search search = Search::ActiveOnly) {
        return Content(list).GetComponentsInChildren<NumberItem>(search);
    }
    // Sets the content's offset rather than adding to it: two calls with 455 leave it at 455. The
    // step lets the list rebind its items.
    void ScrollBy(const IUListView& list, float distance) {
        Content(list).Transform().SetAnchoredPosition({0, distance});
        Step();
    }
};

TEST_F(Lists, EachKindPlacesItsItems) {
    // The slots are the items active at once, which depend on the view and not just on the count:
    // 100 records in Go_Column need 6, while a single record in Go_Spread needs 1.
    struct Case {
        const char* list;
        int count, slots, index;
        /// The item's centre, to the right of and below the view's top left.
        Vector2 centre;
    };
    const Case cases[] = {
        {"Go_Column", 100, 6, 2, {210, 220}}, {"Go_Right", 100, 6, 1, {320, 130}},
        {"Go_Grid", 100, 15, 7, {205, 270}},  {"Go_Sideways", 100, 12, 7, {345, 190}},
        {"Go_Row", 100, 3, 1, {310, 360}},    {"Go_Spread", 1, 1, 0, {100, 40}},
        {"Go_Spread", 3, 3, 2, {100, 360}},   {"Go_Inset", 100, 15, 5, {316, 170}},
        {"Go_Narrow", 100, 6, 1, {150, 130}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        const IUListView& list = Fill(c.list, c.count);
        const auto items = Items(list);
        ASSERT_EQ(std::ssize(items), c.slots);
        const Rect view = ScreenRectOf(list.Transform());
        const Vector2 centre = Player::CenterOf(items[c.index]->Object());
        EXPECT_NEAR(centre.x - view.x, c.centre.x, 0.01);
        // Screen y grows upwards, so the distance below the top edge is the view's upper bound
        // minus the item's centre.
        EXPECT_NEAR(view.Max().y - centre.y, c.centre.y, 0.01);
    }
    player.Screenshot("lists");

    EXPECT_THAT(Items(Fill("Go_Tiny", 100)), IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre("ScrollRect size is too small to contain even one item"));
}

TEST_F(Lists, AHundredThousandRecordsScrollThroughAHandfulOfItems) {
    auto& list = Fill<ProbeList>("Go_Column", 100'000);
    ScrollBy(list, 455);
    EXPECT_EQ(player.ReadAll("Go_Column"), "5\n6\n7\n8\n9\n10\n");
    player.Drag("Go_Column", {0, 300});
    EXPECT_GE(list.GetStartIndex(), 8);

    list.ScrollToCell(0); // The scroll rect counts from the bottom.
    Step();
    EXPECT_EQ(Items(list).back()->Index(), 99'999);
    EXPECT_EQ(list.progress, 1);
    // Inactive items are counted too, which proves that the long scroll reused the first six and
    // created no more.
    EXPECT_EQ(Items(list, Search::IncludeInactive).size(), 6u);

    Fill("Go_Grid", 100'000);
    auto& grid = UIManager::GetUI("ListsWindow")->GetUGridListView("Go_Grid");
    // A row is 110 high and holds three records, so 20,000 rows skip 60,000 of them. The extra 50
    // ends inside a row and does not change the first index.
    ScrollBy(grid, 110 * 20'000 + 50);
    EXPECT_EQ(Items(grid).front()->Index(), 60'000);
    EXPECT_EQ(Items(grid, Search::IncludeInactive).size(), 15u);

    const IUListView& sideways = Fill("Go_Sideways", 100);
    player.Drag("Go_Sideways", {0, 300});
    EXPECT_EQ(Items(sideways).front()->Index(), 0);
    player.Drag("Go_Sideways", {-300, 0});
    EXPECT_GT(Items(sideways).front()->Index(), 0);
    EXPECT_EQ(Items(sideways, Search::IncludeInactive).size(), 12u);
}

TEST_F(Lists, AClickFindsItsRecordAtAnyScale) {
    auto& list = Fill<ProbeList>("Go_Column", 100);
    list.Transform().SetLocalScale(Vector3::All(0.5f));
    ScrollBy(list, 455);
    const Vector2 third = Player::CenterOf(Items(list)[2]->Object());
    // The first active record is 5, so this item shows 7. At half scale the first offset still
    // hits it, the next two miss beside and above it, and the last lands on record 8 below.
    for (const Vector2 offset : {Vector2{45, 18}, {55, 0}, {0, 22}, {0, -30}})
        player.TapAt(third + offset);
    EXPECT_THAT(list.clicks, ElementsAre(7, 8));
}

TEST_F(Lists, FewerRecordsHideTheSpareItems) {
    IUListView& list = Fill("Go_Column", 100);
    const auto items = Items(list);
    ScrollBy(list, 900);
    Fill("Go_Column", 2);
    EXPECT_EQ(player.ReadAll("Go_Column"), "0\n1\n") << "beyond the end it starts over";

    list.ResetEmptyData(true);
    list.ScrollToCell(3);
    Step();
    // Four of the six items were hidden when two records replaced the hundred, the other two when
    // the list was emptied. Scrolling the empty list must not hide them again.
    for (const NumberItem* item : items)
        EXPECT_EQ(item->timesHidden, 1);
    EXPECT_EQ(Content(list).Transform().Size().y, 0);
    EXPECT_EQ(Content(list).Transform().AnchoredPosition(), Vector2{});
}

TEST_F(Lists, ScrollToCellSnapsNearTheEnds) {
    IUListView& list = Fill("Go_Row", 100);
    int announced = 0;
    list.ScrollToArgHandler += [&](const IntEventArgs& e) { announced = e.intArg; };
    // Cell 40 of 100 lands at 0.4, but 15 and 85 go to the very ends instead of 0.15 and 0.85. The
    // handler still hears the index that was asked for.
    for (const auto& [index, position] : {std::pair(85, 1.f), {15, 0.f}, {40, 0.4f}}) {
        list.ScrollToCell(index);
        EXPECT_NEAR(player.Get<ScrollRect>("Go_Row").NormalizedPosition().x, position, 1e-4) << index;
        EXPECT_EQ(announced, index);
    }
    EXPECT_EQ(list.MoveByIndex(2), 42);
    // 98 + 3 is held at the last index, 99, and 2 - 3 at 0. Near the end the way back is no plain
    // subtraction: 97 gives 93, not 94.
    EXPECT_EQ(list.InputFakeClickIndexOutputRealIndex(98, 3), 99);
    EXPECT_EQ(list.InputRealIndexOutputFakeClickIndex(2, 3), 0);
    EXPECT_EQ(list.InputRealIndexOutputFakeClickIndex(97, 3), 93);
}

} // namespace
} // namespace sorrelwick::test
