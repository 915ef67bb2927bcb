/*
 * Checks the order in which FrameworkBoot ticks its modules and shuts them down, and what its
 * getters return afterwards. Probe modules add a sign and their letter to a Journal, which the
 * tests compare with the expected sequence.
 */
#include "kernel/event/IEventManager.h"
#include "kernel/timer/ITimerManager.h"
#include "support/kernel/KernelFixture.h"

#include <gmock/gmock.h>

namespace sorrelwick::test {
namespace {

using ::testing::ElementsAre;
using Journal = std::vector<std::string>;

// The letter is part of the type, so each one gives a separate interface and with it a separate
// module.
template <char Name>
struct IProbe {
    // Pure, to make the interface abstract, yet defined below because derived destructors call it.
    virtual ~IProbe() = 0;
};
template <char Name>
IProbe<Name>::~IProbe() = default;

template <char Name, int Rank, bool Ticks>
struct Probe final : SorrelWickFrameworkModule, IProbe<Name> {
    int Priority() const override { return Rank; }
    bool NeedUpdate() const override { return Ticks; }
    void Update(float, float) override { RunState::Get<Journal>().push_back({'+', Name}); }
    void Shutdown() override { RunState::Get<Journal>().push_back({'-', Name}); }
};

// Asks for the module right after registering it, so the calls to AddProbe set the order of
// creation.
template <char Name, int Rank, bool Ticks = true>
void AddProbe() {
    FrameworkBoot::RegisterModule<IProbe<Name>, Probe<Name, Rank, Ticks>>();
    FrameworkBoot::GetModule<IProbe<Name>>();
}

using Modules = KernelFixture;

TEST_F(Modules, TickByPriorityAndShutDownInReverse) {
    AddProbe<'a', 9>();
    AddProbe<'b', 50>();
    AddProbe<'c', 9>();
    AddProbe<'d', 20, false>();
    // Asking again must not add a second module: "+a" is expected once.
    FrameworkBoot::GetModule<IProbe<'a'>>();

    Step();
    FrameworkBoot::Shutdown();
    Step();

    // Higher priority ticks first, and equal ones (a and c) go by creation. Probe d never ticks
    // but still shuts down in its place between a and b.
    EXPECT_THAT(RunState::Get<Journal>(), ElementsAre("+b", "+a", "+c", "-c", "-a", "-d", "-b"));
}

TEST_F(Modules, ShutdownAskedForInsideATickWaitsForItsEnd) {
    AddProbe<'a', 1>();
    // Due at once, so Shutdown is called from within the next pass.
    FrameworkBoot::Timer().Post2Real(&FrameworkBoot::Shutdown, 0);
    Step();
    EXPECT_THAT(RunState::Get<Journal>(), ElementsAre("+a", "-a"));
}

TEST_F(Modules, GettersKeepTheirModulePastShutdown) {
    struct Ping {};
    IEventManager& first = FrameworkBoot::Event();
    first.FireNow<Ping>();
    FrameworkBoot::Shutdown();

    EXPECT_EQ(ReferencePool::Count(), 0);
    EXPECT_EQ(&FrameworkBoot::Event(), &first);
    EXPECT_EQ(first.EventCount(), 0);
    // Must come last, since GetModule creates a new manager once the old one is shut down, whereas
    // Event keeps returning the first.
    EXPECT_NE(&FrameworkBoot::GetModule<IEventManager>(), &first);
}

struct IWeatherManager {
    virtual void Rain() = 0;
};

TEST_F(Modules, AnUnknownOneIsLoggedAndRefused) {
    EXPECT_THROW(FrameworkBoot::GetModule<IWeatherManager>(), std::invalid_argument);
    EXPECT_THAT(console.Take(LogType::Error),
                ElementsAre("Can not find framework module type 'WeatherManager'."));
}

} // namespace
} // namespace sorrelwick::test
