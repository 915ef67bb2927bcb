/*
 * Measures a frame of scrolling for both list views, with 100 and 100,000 records, which shows
 * whether the cost grows with their number. The list is built from a template and filled with
 * numbers equal to their indices. Each timed iteration moves the content and steps the
 * application, and a final check compares an item's number with the list's start index.
 */
#include "Allocations.h"
#include "platform/loop/Application.h"
#include "platform/loop/Clock.h"
#include "platform/template/ComponentRegistry.h"
#include "platform/template/Template.h"
#include "ui/list/UGridListView.h"
#include "ui/list/USimpleListView.h"

namespace sorrelwick::bench {
namespace {

constexpr std::string_view ListTemplate = R"({
  "size": [900, 1200], "ScrollRect": {}, "List": {"item": "Item", "spacing": 10},
  "children": {"Item": {"active": false, "size": [290, 140], "NumberItem": {}}}
})";

struct NumberItem final : IUListItemView {
    void SetData(const std::any& data) override { number = std::any_cast<int>(data); }

    int number = 0;
};

/// One frame in which the content has moved, somewhere around the middle of the records.
template <class List>
void ScrollList(benchmark::State& state) {
    Application application(std::make_unique<SteppedClock>());
    ComponentRegistry::Register<NumberItem>();
    ComponentRegistry::RegisterAs<List>("List");
    SceneObject& view = Template::Parse(ListTemplate, "List").Instantiate();
    auto& list = view.RequireComponent<IUListView>();

    IUListView::Records records;
    for (int number = 0; number < state.range(); ++number)
        records.emplace_back(number);
    list.SetData(std::move(records));
    SceneObject& content = *view.FindChild("content");
    const float middle = content.Transform().Size().y / 2;
    application.Step();

    int step = 0;
    {
        // The inner block ends the counter's life before the item count and the check below can
        // allocate.
        const AllocationCounter allocations(state);
        for (auto _ : state) {
            // The offset from the middle grows from 40 to 1560 in steps of 40 and returns to 0 at
            // every fortieth step, in one long jump.
            content.Transform().SetAnchoredPosition({0, middle - ++step % 40 * 40});
            application.Step();
        }
    }
    state.counters["items"] = content.Children().size();
    if (content.GetComponentInChildren<NumberItem>()->number != list.GetStartIndex())
        state.SkipWithError("The items did not follow the content.");
}
BENCHMARK(ScrollList<USimpleListView>)->ArgName("records")->Arg(100)->Arg(100'000);
BENCHMARK(ScrollList<UGridListView>)->ArgName("records")->Arg(100)->Arg(100'000);

} // namespace
} // namespace sorrelwick::bench
