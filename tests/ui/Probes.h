/*
 * Supplies windows that write down each hook they pass through, and the fixture that registers
 * them. A probe appends the hook's name to a log kept in the run's state and then calls the log's
 * handler, which lets a test act in the middle of a window's life. Tests read the log through the
 * fixture and compare the order of steps.
 */
#pragma once

#include "platform/template/ComponentRegistry.h"
#include "support/ui/UIFixture.h"
#include "ui/window/UIAnimatedWindowBase.h"

#include <gmock/gmock.h>

namespace sorrelwick::test {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

/// What the probe windows of a run have been through, and what they do on the way.
struct ProbeLog {
    std::vector<std::string> steps;
    /// Runs at each hook, which it is told the name of.
    ActionOf<UIWindowBase&, std::string_view> onHook;

    // Hands over the steps and leaves the log empty, so the next call returns what happened in
    // between.
    std::vector<std::string> Take() { return std::exchange(steps, {}); }
};

template <class Base>
class Probe : public Base {
public:
    bool closesOnEscape = true;
    float notchAllowance = 0;

    // Notes the key press with the window's name, then leaves the decision to the base class.
    bool OnEscapeActive() override {
        Note("Escape:" + this->Name());
        return Base::OnEscapeActive();
    }

private:
    void Note(const std::string& hook) {
        // The step is stored before the handler runs, so steps that the handler causes come after
        // it.
        RunState::Get<ProbeLog>().steps.push_back(hook);
        RunState::Get<ProbeLog>().onHook(*this, hook);
    }

    void OnInit() override {
        Note("Init");
        Base::OnInit();
    }
    // The base opens first, so Open follows any step noted during its work; Init is noted before
    // the base's part.
    void OnOpen() override {
        Base::OnOpen();
        Note("Open");
    }
    // From here on the hooks replace those of the base class without calling them.
    void OnClose() override { Note("Close"); }
    void OnHide() override { Note("Hide"); }
    void OnShow() override { Note("Show"); }
    void OnRefresh() override { Note("Refresh"); }
    void OnCompleteEnterAnim() override { Note("Entered"); }
    void OnCompleteExitAnim() override { Note("Exited"); }
    void OnUIDestroy() override { Note("Destroy"); }
    bool Escape2CloseWindow() const override { return closesOnEscape; }
    float OffsetIfNotchScreen() const override { return notchAllowance; }
};

class Probe_Window final : public Probe<UIWindowBase> {};
class AnimatedProbe final : public Probe<UIAnimatedWindowBase> {};

/// The game's content with that of tests/ui/content laid over it.
class ProbeFixture : public UIFixture {
protected:
    std::string AssetsFolder() const override { return UI_TEST_ASSETS_DIR; }
    void RegisterTypes() override { ComponentRegistry::Register<Probe_Window, AnimatedProbe>(); }

    static ProbeLog& Probes() { return RunState::Get<ProbeLog>(); }
    static UICallBack Noting(std::string step) {
        // The step is captured by value because the callback runs after this function has
        // returned.
        return [step](UIWindowBase&, const UIParams&) { Probes().steps.push_back(step); };
    }
    std::vector<std::string> TakeErrors() { return console.Take(LogType::Error); }
};

} // namespace sorrelwick::test
