/*
 * Runs state machines through the framework's own tick and compares what happened with a text
 * trace. A TracedState appends its name and the hook that ran to the trace of the Door owning the
 * machine; a test then reads and empties that trace, so an expectation covers what came since the
 * last Take. The final test drives procedures through the same fixture and shuts the framework
 * down to see what still works at the end.
 */
#include "kernel/datanode/IDataNodeManager.h"
#include "kernel/fsm/IProcedureManager.h"
#include "kernel/timer/ITimerManager.h"
#include "support/kernel/KernelFixture.h"

#include <gmock/gmock.h>

namespace sorrelwick::test {
namespace {

struct Door {
    std::string Take() { return std::exchange(trace, {}); }

    std::string trace;
    // Runs inside the next OnUpdate and is then gone. OnUpdate calls it even while it is empty, so
    // ActionOf must accept an empty call.
    ActionOf<Fsm<Door>&> onUpdate;
};

struct TracedState : FsmState<Door> {
    explicit TracedState(std::string stateName) : name(std::move(stateName)) {}

    void Note(Fsm<Door>& fsm, const char* step) { fsm.Owner().trace += name + step; }
    void OnInit(Fsm<Door>& fsm) override { Note(fsm, ".init "); }
    void OnEnter(Fsm<Door>& fsm) override { Note(fsm, ".enter "); }
    void OnLeave(Fsm<Door>& fsm, bool isShutdown) override {
        Note(fsm, isShutdown ? ".shutdown " : ".leave ");
    }
    void OnDestroy(Fsm<Door>& fsm) override { Note(fsm, ".destroy "); }
    void OnUpdate(Fsm<Door>& fsm, float, float) override {
        // The action is taken out before it runs, so it acts in one tick only, even if it changes
        // the state or destroys the machine.
        std::exchange(fsm.Owner().onUpdate, nullptr)(fsm);
        // Uses the owner after the action, so Owner must stay reachable when the action has
        // destroyed the machine. The name noted is that of the state being updated, even if the
        // machine has moved on.
        Note(fsm, ".update ");
    }

    std::string name;
};

struct Shut final : TracedState {
    Shut() : TracedState("shut") {}
};
struct Open final : TracedState {
    Open() : TracedState("open") {}
};

struct Machines : KernelFixture {
    static IFsmManager& Fsms() { return FrameworkBoot::GetModule<IFsmManager>(); }

    // Empties the owner's trace after the start, which drops init and enter and also whatever an
    // earlier machine of the same owner left there.
    static Fsm<Door>& StartShut(Door& owner, std::string name = {}) {
        Fsm<Door>& fsm = Fsms().CreateFsm(std::move(name), owner, MakeStates<Door, Shut>());
        fsm.Start<Shut>();
        owner.Take();
        return fsm;
    }

    Door door, other;
};

TEST_F(Machines, GoThroughTheirWholeLife) {
    Fsm<Door>& fsm = Fsms().CreateFsm(door, MakeStates<Door, Shut, Open>());
    // A tick before Start updates nothing: the trace below has two inits, one enter and just the
    // two updates of Step(2).
    Step();
    fsm.Start<Shut>();
    // State time is scaled: two steps at 0.5 add up to one FrameSeconds.
    FrameTime::SetScale(0.5f);
    Step(2);
    EXPECT_EQ(door.Take(), "shut.init open.init shut.enter shut.update shut.update ");
    EXPECT_FLOAT_EQ(fsm.CurrentStateTime(), FrameSeconds);

    door.onUpdate = [](Fsm<Door>& own) { own.ChangeState<Open>(); };
    Step();
    EXPECT_EQ(door.Take(), "shut.leave open.enter shut.update ");
    EXPECT_EQ(fsm.LastState(), fsm.GetState<Shut>());
    // The tick that made the change adds no time to the new state.
    EXPECT_EQ(fsm.CurrentStateTime(), 0);

    // Changing to the current state is a full change, with leave and enter, and makes the state
    // its own predecessor.
    fsm.ChangeState<Open>();
    EXPECT_EQ(fsm.LastState(), fsm.CurrentState());
    EXPECT_TRUE(Fsms().DestroyFsm<Door>());
    EXPECT_EQ(door.Take(), "open.leave open.enter open.shutdown shut.destroy open.destroy ");
    EXPECT_TRUE(fsm.IsDestroyed());
    EXPECT_FALSE(fsm.IsRunning());
}

TEST_F(Machines, RefuseMisuseAndStayAsTheyWere) {
    Fsm<Door>& fsm = Fsms().CreateFsm("front", door, MakeStates<Door, Shut>());
    EXPECT_EQ(ErrorOf([&] { fsm.ChangeState<Shut>(); }), "Current state is invalid.");
    // A refused Start must not mark the machine as running, or the Start that follows would fail.
    EXPECT_EQ(ErrorOf([&] { fsm.Start<Open>(); }),
              "FSM 'Door.front' can not start state 'Open' which is not exist.");
    fsm.Start<Shut>();
    EXPECT_EQ(ErrorOf([&] { fsm.Start<Shut>(); }), "FSM is running, can not start again.");
    EXPECT_EQ(ErrorOf([&] { fsm.ChangeState<Open>(); }),
              "FSM 'Door.front' can not change state to 'Open' which is not exist.");
    EXPECT_EQ(door.Take(), "shut.init shut.enter ");

    // Names are unique per owner type, not per owner object: `other` is another Door and still
    // clashes.
    EXPECT_EQ(ErrorOf([&] { StartShut(other, "front"); }), "Already exist FSM 'Door.front'.");
    EXPECT_EQ(ErrorOf([&] { Fsms().CreateFsm(other, MakeStates<Door>()); }), "FSM states is invalid.");
    EXPECT_EQ(ErrorOf([&] { Fsms().CreateFsm(other, MakeStates<Door, Open, Open>()); }),
              "FSM 'Door' state 'Open' is already exist.");
    // The duplicate is found after the first Open was initialised, so that one is destroyed again.
    // The two refusals before it initialised no state.
    EXPECT_EQ(other.Take(), "open.init open.destroy ");
    EXPECT_EQ(Fsms().Count(), 1);
}

TEST_F(Machines, DestroyedOrMadeDuringAPassAreNotTickedInIt) {
    StartShut(door, "first");
    const Ref<Fsm<Door>> second = StartShut(other, "second");
    door.onUpdate = [&](Fsm<Door>& own) {
        EXPECT_TRUE(Fsms().DestroyFsm(*second));
        StartShut(other);
        EXPECT_FALSE(Fsms().DestroyFsm(*second));
        Fsms().DestroyFsm(own);
    };
    Step();
    EXPECT_EQ(door.Take(), "shut.shutdown shut.destroy shut.update ");
    // StartShut emptied this trace after the second machine's shutdown, so an empty text means
    // that neither the destroyed machine nor the new one was updated in this pass.
    EXPECT_EQ(other.Take(), "");
    EXPECT_FALSE(second);
    Step();
    EXPECT_EQ(other.Take(), "shut.update ");
}

TEST_F(Machines, ShareTypedDataBetweenStates) {
    Fsm<Door>& fsm = StartShut(door);
    fsm.SetData<VarInt>("next", 1);
    // A name holds one value whatever its type, so this replaces the integer, and asking for the
    // old type throws instead of giving null.
    fsm.SetData<VarString>("next", "Main");
    EXPECT_EQ(fsm.GetData<VarString>("next")->Value(), "Main");
    EXPECT_THROW(fsm.GetData<VarInt>("next"), std::bad_cast);
    EXPECT_TRUE(fsm.RemoveData("next"));
    EXPECT_FALSE(fsm.GetData("next"));
    EXPECT_EQ(ErrorOf([&] { fsm.HasData(""); }), "Data name is invalid.");
}

/// Cleans up with modules that have shut down before it.
struct Playing final : ProcedureBase {
    void OnEnter(ProcedureOwner&) override {
        timer = FrameworkBoot::Timer().Post2Scale([] {}, 60);
    }
    // Stores the answer of Cancel in a data node, where the test can read it once the framework is
    // down.
    void OnDestroy(ProcedureOwner&) override {
        FrameworkBoot::GetModule<IDataNodeManager>().SetData<VarBool>("cancelled",
                                                                      FrameworkBoot::Timer().Cancel(timer));
    }

    int timer = 0;
};

struct Launching final : ProcedureBase {
    void OnUpdate(ProcedureOwner& owner, float, float) override { ChangeState<Playing>(owner); }
};

using Procedures = Machines;

TEST_F(Procedures, RunAsOneMachineAndEndAfterTheLesserModules) {
    // Both references are taken before Shutdown, because GetModule would afterwards make new
    // modules.
    auto& procedures = FrameworkBoot::GetModule<IProcedureManager>();
    auto& nodes = FrameworkBoot::GetModule<IDataNodeManager>();
    EXPECT_EQ(ErrorOf([&] { procedures.CurrentProcedure(); }), "You must initialize procedure first.");

    procedures.Initialize(Fsms(), MakeStates<IProcedureManager, Playing, Launching>());
    procedures.StartProcedure(typeid(Launching));
    Step();
    EXPECT_EQ(procedures.CurrentProcedure(), procedures.GetProcedure<Playing>());
    EXPECT_EQ(*procedures.EntranceProcedureType(), typeid(Launching));

    FrameworkBoot::Shutdown();
    // The timer was posted and had not fired, so false shows that its manager had already dropped
    // it when the procedure was destroyed.
    EXPECT_FALSE(nodes.GetData<VarBool>("cancelled")->Value());
    EXPECT_EQ(ErrorOf([&] { procedures.CurrentProcedure(); }), "You must initialize procedure first.");
}

} // namespace
} // namespace sorrelwick::test
