/*
 * Sends events through the framework's bus and reads the order of delivery from a string to which
 * each handler adds its mark. Fire queues an event until the next Step, whereas FireNow delivers
 * it before it returns. Most tests subscribe handlers marked a to d and give some of them an
 * action that subscribes, unsubscribes, fires or throws in the middle of a delivery. The last one
 * fires from several threads at once.
 */
#include "kernel/event/EventPool.h"
#include "support/kernel/KernelFixture.h"

#include <gmock/gmock.h>

#include <thread>

namespace sorrelwick::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

struct Said {
    std::string word;
    int times = 1;
};
struct Knock {};

struct Events : KernelFixture {
    static IEventManager& Bus() { return FrameworkBoot::Event(); }

    /// A handler that leaves its mark, then does what the test has put in `then` for that mark.
    template <char Mark>
    void Hear() {
        trace += Mark;
        // The mark is also the index, so only 'a' to 'd' are usable.
        then[Mark - 'a']();
    }
    template <char Mark>
    EventHandler Handler() {
        // Builds a new handler at each call, so Unsubscribe and Check must recognise it by its
        // object and method, not by identity.
        return {this, &Events::Hear<Mark>};
    }
    // Subscribes in the order of the marks, which is also the order of delivery.
    template <char... Mark>
    void SubscribeToKnock() {
        (Bus().Subscribe<Knock>(Handler<Mark>()), ...);
    }
    std::string TraceOfKnock() {
        trace.clear();
        Bus().FireNow<Knock>();
        return trace;
    }

    void OnSaid(const Said& said) { trace += said.word + std::to_string(said.times); }
    void OnAny(const AppEventArgs& e) { trace += e.Is<Said>() ? "<said>" : "<other>"; }

    std::string trace;
    // Most entries stay empty in each test, and calling an empty one must do nothing.
    Action then[4];
};

TEST_F(Events, ReachEveryKindOfHandlerWithTheNextUpdate) {
    Bus().Subscribe<Said>({this, &Events::OnSaid});
    Bus().Subscribe<Said>({this, &Events::OnAny});
    Bus().Subscribe<Said>({this, [this] { Bus().Fire<Knock>(); }});
    SubscribeToKnock<'a'>();

    Bus().Fire<Said>("hi", 2);
    Bus().Fire(Said{.word = "ho"});
    EXPECT_EQ(Bus().EventCount(), 2);
    EXPECT_EQ(trace, "");
    Step();
    // Each Said reaches its handlers in order of subscription, and the third one fires a Knock.
    // Both Knocks land behind the two waiting events, yet the same Step still delivers them: hence
    // "aa" at the end.
    EXPECT_EQ(trace, "hi2<said>ho1<said>aa");
    EXPECT_EQ(Bus().EventCount(), 0);

    Bus().Unsubscribe<Said>({this, &Events::OnSaid});
    EXPECT_FALSE(Bus().Check<Said>({this, &Events::OnSaid}));
    EXPECT_TRUE(Bus().Check(EventId<Said>(), {this, &Events::OnAny}));
}

TEST_F(Events, RefuseMisuse) {
    SubscribeToKnock<'a'>();
    const int id = EventId<Knock>();
    EXPECT_EQ(ErrorOf([&] { SubscribeToKnock<'a'>(); }),
              Format("Event '{0}' not allow duplicate handler.", id));
    EXPECT_THAT(ErrorOf([&] { Bus().Unsubscribe(id, Handler<'b'>()); }),
                HasSubstr("not exists specified handler"));
    EXPECT_EQ(ErrorOf([&] { Bus().Subscribe(id, nullptr); }), "Event handler is invalid.");
    EXPECT_THROW(Bus().Fire(Pooled<AppEventArgs>()), FrameworkException);

    // Without any mode set, a pool wants exactly one handler: firing with none fails, and so does
    // a second subscription, which the bus accepts.
    EventPool strict({});
    EXPECT_EQ(ErrorOf([&] { strict.FireNow<Knock>(); }), Format("Event '{0}' not allow no handler.", id));
    strict.Subscribe(id, Handler<'a'>());
    EXPECT_EQ(ErrorOf([&] { strict.Subscribe(id, Handler<'b'>()); }),
              Format("Event '{0}' not allow multi handler.", id));
}

TEST_F(Events, HandlersMayLeaveDuringADelivery) {
    SubscribeToKnock<'a', 'b', 'c', 'd'>();
    // Removes itself and then its successor; the handler c does the same in reverse order. The
    // delivery must step over b to c, and end after c.
    then[0] = [this] {
        Bus().Unsubscribe<Knock>(Handler<'a'>());
        Bus().Unsubscribe<Knock>(Handler<'b'>());
    };
    then[2] = [this] {
        Bus().Unsubscribe<Knock>(Handler<'d'>());
        Bus().Unsubscribe<Knock>(Handler<'c'>());
    };
    EXPECT_EQ(TraceOfKnock(), "ac");
    EXPECT_EQ(Bus().EventHandlerCount(), 0);
}

TEST_F(Events, ANestedDeliveryRepairsTheOuterOne) {
    SubscribeToKnock<'a', 'b', 'c'>();
    then[0] = [this] {
        // Replaced before the nested delivery, which would otherwise nest again without end.
        then[0] = [this] { Bus().Unsubscribe<Knock>(Handler<'b'>()); };
        Bus().FireNow<Knock>();
    };
    // The outer delivery calls a, and the nested one calls a, drops b and calls c. The outer one
    // was to go on with b, so its next step must be moved to c as well.
    EXPECT_EQ(TraceOfKnock(), "aacc");
}

TEST_F(Events, LeavingAnotherEventSkipsNobody) {
    SubscribeToKnock<'a', 'b'>();
    Bus().Subscribe<Said>(Handler<'b'>());
    // The same handler b is also the next in line for Knock. Leaving Said must not move that
    // place, or b would be skipped.
    then[0] = [this] { Bus().Unsubscribe<Said>(Handler<'b'>()); };
    EXPECT_EQ(TraceOfKnock(), "ab");
}

TEST_F(Events, AHandlerAddedDuringADeliveryHearsItUnlessTheLastOneAddedIt) {
    SubscribeToKnock<'a', 'b'>();
    then[0] = [this] { SubscribeToKnock<'c'>(); };
    then[2] = [this] { SubscribeToKnock<'d'>(); };
    // While a runs, b is still to come, so c joins the end in time. While c runs, nothing is left
    // to follow it, so d is subscribed but waits for the next Knock.
    EXPECT_EQ(TraceOfKnock(), "abc");
    EXPECT_EQ(Bus().Count(EventId<Knock>()), 4);
}

TEST_F(Events, AHandlerLeavesWithItsOwnerAndTheDefaultOneTakesOver) {
    struct Owner : Trackable {};
    Bus().SetDefaultHandler({this, &Events::OnAny});
    {
        const Owner owner;
        Bus().Subscribe<Knock>({&owner, [this] { trace += "owned"; }});
        // The default handler stays silent while the event has a handler of its own.
        EXPECT_EQ(TraceOfKnock(), "owned");
    }
    // The owner's end has removed its handler, and the default one is not counted.
    EXPECT_EQ(Bus().EventHandlerCount(), 0);
    EXPECT_EQ(TraceOfKnock(), "<other>");
}

TEST_F(Events, AThrowingHandlerLosesNeitherTheQueueNorTheEnvelope) {
    SubscribeToKnock<'a', 'b'>();
    then[0] = [this] {
        // Makes the handler throw only once, so the second Knock can run to its end.
        then[0] = nullptr;
        throw std::runtime_error("broken");
    };
    Bus().Fire<Knock>();
    Bus().Fire<Knock>();
    Step();
    // The exception ends the first Knock before b, and this Step with it, but the second Knock
    // stays queued for the next Step. The exception is logged instead of leaving Step.
    EXPECT_EQ(trace, "a");
    Step();
    EXPECT_EQ(trace, "aab");
    EXPECT_THAT(console.Take(LogType::Exception), ElementsAre(HasSubstr("broken")));
    EXPECT_EQ(ReferencePool::GetAllReferencePoolInfos().at(0).usingReferenceCount, 0);
}

using EventThreads = Events;

TEST_F(EventThreads, ArriveOnTheMainThreadInTheOrderEachThreadFired) {
    struct Numbered {
        int thread = 0, number = 0;
    };
    constexpr int Each = 1000;
    const auto mainThread = std::this_thread::get_id();
    int nextOf[4] = {};
    Bus().Subscribe<Numbered>([&](const Numbered& e) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        // Checks the order within each thread; how the threads mix is left open. The counters are
        // touched on the main thread alone, so they need no lock.
        EXPECT_EQ(nextOf[e.thread]++, e.number);
    });

    std::vector<std::jthread> threads;
    for (int thread = 0; thread < 4; ++thread) {
        threads.emplace_back([thread] {
            for (int number = 0; number < Each; ++number)
                Bus().Fire<Numbered>(thread, number);
        });
    }
    // Delivers while the threads are still firing, so that queueing and delivery overlap.
    Step(100);
    // Destroying the threads joins them. Only then can one more Step be sure to find all that
    // remains.
    threads.clear();
    Step();
    EXPECT_THAT(nextOf, ::testing::Each(Each));
}

} // namespace
} // namespace sorrelwick::test
