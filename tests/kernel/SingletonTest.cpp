#include "kernel/singleton/MonoSingleton.h"
#include "support/kernel/KernelFixture.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

namespace sorrelwick::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

struct Hub final : TMonoSingleton<Hub> {
    static constexpr std::string_view SingletonPath = "[SORREL WICK]/Hub";

    void Awake() override { Instance(); }
    void OnSingletonInit() override { initCount += Instance() == this ? 1 : 100; }

    int initCount = 0;
};

struct Loner final : TMonoSingleton<Loner> {};

using ComponentSingletons = KernelFixture;

TEST_F(ComponentSingletons, AreBuiltAtTheirPathAndSurviveTheScene) {
    Ref<Hub> hub = Hub::Instance();
    Ref<Loner> loner = Loner::Instance();
    SceneGraph::Current().DestroyScene("Boot");

    EXPECT_EQ(hub->Object().Path(), "[SORREL WICK]/Hub");
    EXPECT_EQ(hub->initCount, 1);
    EXPECT_EQ(loner->Object().Path(), "Singleton of Loner");
}

TEST_F(ComponentSingletons, AdoptTheOneInTheScene) {
    Hub& placed = SceneObject::Create("Stray").AddComponent<Hub>();
    EXPECT_EQ(Hub::Instance(), &placed);
    EXPECT_EQ(placed.Object().Path(), "[SORREL WICK]/Hub");
    EXPECT_EQ(placed.initCount, 1);
}

TEST_F(ComponentSingletons, ComeBackUnlessTheApplicationQuits) {
    Loner::Instance()->Object().DestroyImmediate();
    Loner* second = Loner::Instance();
    ASSERT_NE(second, nullptr);

    MonoSingleton::SetIsApplicationQuit(true);
    EXPECT_EQ(Loner::Instance(), second);
    second->Object().DestroyImmediate();
    EXPECT_EQ(Loner::Instance(), nullptr);
    EXPECT_EQ(Hub::Instance(), nullptr);
}

struct Relay : KernelFixture {
    void Queue(std::string mark, Action then = {}) {
        UniUpdater::Instance().ExecuteUpdateAction({this, [this, mark, then] {
                                                        trace += mark;
                                                        then();
                                                    }});
    }

    std::string trace;
};

TEST_F(Relay, RunsActionsAfterTheUpdateNoticeAndNestedOnesAFrameLater) {
    UniUpdater::Instance().Uni_Update += {this, [this](const UpdateEventArgs&) { trace += "|"; }};
    Queue("a", {this, [this] { Queue("c"); }});
    Queue("b");
    Step(3);
    EXPECT_EQ(trace, "|ab|c|");
}

TEST_F(Relay, AThrowingActionMakesNoneRunTwiceOrNever) {
    Queue("a");
    Queue("b", [] { throw std::runtime_error("broken"); });
    Queue("c");
    Step();
    EXPECT_EQ(trace, "ab");
    Step(2);
    EXPECT_EQ(trace, "abc");
    EXPECT_THAT(console.Take(LogType::Exception), ElementsAre(HasSubstr("broken")));
}

using RelayThreads = KernelFixture;

TEST_F(RelayThreads, RunsEachThreadsActionsInOrderOnTheMainThread) {
    constexpr int Each = 500;
    const auto mainThread = std::this_thread::get_id();
    int nextOf[4] = {};
    int done = 0;
    std::vector<std::jthread> threads;
    for (int& next : nextOf) {
        threads.emplace_back([&] {
            for (int i = 0; i < Each; ++i)
                UniUpdater::Instance().ExecuteUpdateAction([&, i] {
                    EXPECT_EQ(std::this_thread::get_id(), mainThread);
                    EXPECT_EQ(next++, i);
                    ++done;
                });
        });
    }
    Step(100);
    threads.clear();
    Step();
    EXPECT_EQ(done, 4 * Each);
}

class SlowStarter final : public Singleton<SlowStarter> {
public:
    int initCount = 0;

private:
    friend Singleton;

    SlowStarter() = default;
    void OnSingletonInit() override {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ++Instance().initCount;
    }
};

using SingletonThreads = KernelFixture;

TEST_F(SingletonThreads, NoOtherThreadSeesAnInstanceBeforeItsInitHasEnded) {
    std::vector<std::jthread> threads;
    for (int i = 0; i < 8; ++i) {
        threads.emplace_back([i] {
            std::this_thread::sleep_for(std::chrono::milliseconds(i));
            EXPECT_EQ(SlowStarter::Instance().initCount, 1);
        });
    }
}

} // namespace
} // namespace sorrelwick::test
