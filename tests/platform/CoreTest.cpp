/*
 * Checks the basic types the rest of the platform rests on: references and delegates that notice
 * the end of their target, signals, per-run objects, UTF-8 text, colours, rotations and dates.
 * Apart from the run state test, which clears the shared RunState itself, the tests work on local
 * values and need no running app.
 */
#include "platform/core/RunState.h"
#include "platform/core/Signal.h"
#include "platform/core/Utf8.h"
#include "platform/loop/DateTime.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "support/RunFixture.h"

#include <optional>

namespace sorrelwick::test {
namespace {

struct Counter : Trackable {
    void Add(int amount) { total += amount; }
    void Subtract(int amount) { total -= amount; }
    int total = 0;
};

TEST(Ref, TestsFalseAndThrowsOnceItsTargetIsGone) {
    std::optional<Counter> counter(std::in_place);
    const Ref<Counter> ref = *counter;
    ref->Add(2);
    EXPECT_EQ(counter->total, 2);

    // Comparing addresses would not notice the change, so the reference has to track the object's
    // lifetime.
    counter.emplace(); // A new object at the same address.
    EXPECT_FALSE(ref);
    EXPECT_THROW(ref->Add(1), std::logic_error);
}

TEST(Delegate, IsSkippedOnceItsOwnerIsGone) {
    int calls = 0;
    auto owner = std::make_unique<Counter>();
    const ActionOf<int> method{owner.get(), &Counter::Add};
    const Action lambda{owner.get(), [&] { ++calls; }};
    method(3);
    lambda();
    EXPECT_EQ(owner->total, 3);

    // Both delegates outlive their owner here. The calls below must do nothing, and the count
    // stays at 1.
    owner.reset();
    method(3);
    lambda();
    EXPECT_EQ(calls, 1);
}

TEST(Delegate, IsEqualWhenItNamesTheSameFunctionOnTheSameObject) {
    Counter a, b;
    const ActionOf<int> add{&a, &Counter::Add};
    EXPECT_TRUE(add == ActionOf<int>(&a, &Counter::Add));
    EXPECT_FALSE(add == ActionOf<int>(&b, &Counter::Add));
    EXPECT_FALSE(add == ActionOf<int>(&a, &Counter::Subtract));

    const auto nothing = [] {};
    const Action lambda = nothing;
    // Copies of one delegate are equal, but two delegates built separately from the same lambda
    // are not.
    EXPECT_TRUE(lambda == Action(lambda));
    EXPECT_FALSE(lambda == Action(nothing));
}

TEST(Delegate, MayReplaceItselfWhileItRuns) {
    std::string seen;
    Action action;
    // A hundred characters force the string onto the heap in common libraries, so reading the
    // capture after the assignment would show if the closure had been destroyed while running.
    action = [&, text = std::string(100, 'x')] {
        action = nullptr;
        seen = text;
    };
    action();
    EXPECT_EQ(seen, std::string(100, 'x'));
}

TEST(Signal, RaisesOverASnapshot) {
    Counter early, late;
    Signal<int> signal;
    // In the first raise early is removed but still gets its 1, and late is added but must wait
    // for the 10 of the second.
    signal += [&](int) {
        signal -= {&early, &Counter::Add};
        signal += {&late, &Counter::Add};
    };
    signal += {&early, &Counter::Add};
    signal(1);
    signal(10);
    EXPECT_EQ(early.total, 1);
    EXPECT_EQ(late.total, 10);
}

TEST(RunState, DestroysNewestFirstAndStartsAfresh) {
    // Static because member functions of a local struct cannot use the automatic variables around
    // it.
    static std::string order;
    struct Needed {
        ~Needed() { order += "needed"; }
        int uses = 0;
    };
    struct Needy {
        // Needed is complete before Needy is, so it counts as the older one and is destroyed last.
        Needy() { ++RunState::Get<Needed>().uses; }
        ~Needy() { order += "needy, "; }
    };
    order.clear();
    RunState::Get<Needy>();
    RunState::Get<Needy>();
    EXPECT_EQ(RunState::Get<Needed>().uses, 1);

    RunState::Clear();
    EXPECT_EQ(order, "needy, needed");
    EXPECT_EQ(RunState::Find<Needed>(), nullptr);
    EXPECT_THROW(RunState::Get<IClock>(), std::logic_error);
}

TEST(Utf8, CountsCutsAndTrimsWholeCharacters) {
    EXPECT_EQ(utf8::Length("a答😀"), 3u);
    // The emoji lies outside the basic plane and takes a surrogate pair, hence 1 + 1 + 2 = 4.
    EXPECT_EQ(utf8::Utf16Length("a答😀"), 4u);
    EXPECT_EQ(utf8::Prefix("a答题", 2), "a答");
    EXPECT_EQ(utf8::Trim("\u3000 答 题\r\n"), "答 题");
    EXPECT_EQ(utf8::Trim(" \t"), "");

    std::string rewritten;
    // PopFront must take at least one byte even from damaged text, or this loop would not end. The
    // overlong pair and the cut-off character give one replacement for each of their four bytes.
    for (std::string_view text = "aé答😀\xC0\xAF\xE7\xAD"; !text.empty();)
        utf8::Append(rewritten, utf8::PopFront(text));
    EXPECT_EQ(rewritten, "aé答😀\uFFFD\uFFFD\uFFFD\uFFFD");
}

TEST(Color, ParsesHexAndNames) {
    EXPECT_EQ(Color::Parse("#FFB92D")->ToColor32(), (Color32{255, 185, 45, 255}));
    EXPECT_EQ(Color::Parse("#00000080")->ToColor32(), (Color32{0, 0, 0, 128}));
    EXPECT_EQ(Color::Parse("red"), Color::Parse("#f00"));
    // These lack the hash, have a wrong number of digits, hold a non-digit or a sign, or merely
    // begin with a known name.
    for (const char* bad : {"", "#", "FFB92D", "#FFB92", "#GG0000", "#-10000", "reddish"})
        EXPECT_FALSE(Color::Parse(bad)) << bad;
}

TEST(Quaternion, EulerAnglesComeBackWrapped) {
    EXPECT_LT((Quaternion::Euler({20, -30, 100}).EulerAngles() - Vector3{20, 330, 100}).Length(), 0.01f);
    EXPECT_TRUE(Approximately(Quaternion::Euler({0, 0, 90}) * Vector3{1, 0, 0}, {0, 1, 0}));
}

TEST(DateTime, ConvertsUnixTime) {
    const DateTime leapDay{2024, 2, 29, 23, 59, 58, 7};
    EXPECT_EQ(leapDay.ToUnixMilliseconds(), 1'709'251'198'007);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(1'709'251'198'007), leapDay);
    // Sunday counts as 0, so this Thursday is 4. The day of the year starts at 1: 31 + 29 = 60.
    EXPECT_EQ(leapDay.DayOfWeek(), 4);
    EXPECT_EQ(leapDay.DayOfYear(), 60);
}

} // namespace
} // namespace sorrelwick::test
