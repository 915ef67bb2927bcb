/*
 * Sends input events from their sources to registered handlers and checks who hears what. Some
 * tests go through an open window with simulated taps, presses and drags; others call the static
 * proxies and managers directly and need no window. The fixture's counter and key list collect
 * what the handlers receive. A handler is taken off by passing an equal binding, name and
 * parameter to the matching remove call.
 */
#include "Probes.h"
#include "ui/input/InputOperationEventProxy.h"
#include "ui/input/InputUIEventProxy.h"

namespace sorrelwick::test {
namespace {

class InputDispatch : public ProbeFixture {
public:
    void Count() { ++clicks; }

    int clicks = 0;
    std::vector<std::string> heard;
};

TEST_F(InputDispatch, AClickRunsItsHandlerOnceAndStopsWithTheClose) {
    auto& window = Open<AnimatedProbe>();
    window.AddOnClickListener("Btn_Ok", {this, &InputDispatch::Count});
    // The key joins the window name with its @0 suffix, the component, the parameter and the event
    // type by dots. An empty parameter leaves two dots in a row, as in W.B..PressDown below.
    window.AddOnClickListener(
        "Btn_Ok", [this](const InputUIOnClickEvent& e) { heard.push_back(e.EventKey()); }, "7");
    player.Tap("Btn_Ok");
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(heard, ElementsAre("AnimatedProbe@0.Btn_Ok.7.Click"));

    // Count was registered without a parameter, so removing it with 7 finds no match and throws.
    // The registration survives for the correct call that follows.
    EXPECT_EQ(ErrorOf([&] {
                  window.RemoveOnClickListener("Btn_Ok", {this, &InputDispatch::Count}, "7");
              }),
              "GetClickRegisterInfo Exception not find RegisterInfo by Btn_Ok parm 7");
    window.RemoveOnClickListener("Btn_Ok", {this, &InputDispatch::Count});
    window.AddOnClickListener("Btn_Ok", {&window, &AnimatedProbe::Close});
    player.Tap("Btn_Ok");
    EXPECT_FALSE(window.IsOpen());
    window.RemoveOnClickListener("Btn_Ok", {&window, &AnimatedProbe::Close});

    Wait(0.3);
    Open<AnimatedProbe>();
    player.Tap("Btn_Ok");
    // Count came off before the second tap and stays at 1. The recording handler heard both taps
    // on the first window and none on the reopened one, hence 2.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(InputDispatch, TwoRegistrationsUnderOneKeyRunBothTwiceUnlessInputIsOff) {
    auto& window = Open<Probe_Window>();
    window.AddOnClickListener("Btn_Ok", [this] { clicks += 1; });
    window.AddOnClickListener("Btn_Ok", [this] { clicks += 10; });
    player.Tap("Btn_Ok");
    IInputProxyBase::SetIsActive(false);
    player.Tap("Btn_Ok");
    // One tap gives 2 * (1 + 10) = 22: both registrations fire the shared key, and each firing
    // runs both handlers. The tap with input switched off adds nothing.
    EXPECT_EQ(clicks, 22);
}

TEST_F(InputDispatch, AHeldPressAndADragReportTheirStages) {
    using enum InputUIEventType;
    auto& window = Open<Probe_Window>();
    std::vector<InputUIEventType> stages;
    const auto note = [&](const InputUIEventBase& e) { stages.push_back(e.m_type); };
    Vector2 end;
    window.AddLongPressListener("Img_Hold", note);
    window.AddBeginDragListener("Img_Drag", note);
    window.AddEndDragListener("Img_Drag", [&](const InputUIOnEndDragEvent& e) { end = e.m_dragPosition; });

    player.LongPress("Img_Hold", 0.3);
    // The exchange empties the list, so the next check sees the stages of its own gesture alone.
    EXPECT_THAT(std::exchange(stages, {}), ElementsAre(PressDown, PressUp, Click));
    player.LongPress("Img_Hold", 1.5);
    EXPECT_THAT(std::exchange(stages, {}), ElementsAre(PressDown, LongPress, PressUp, Click));
    player.Drag("Img_Drag", {0, -300});
    // EndDrag is missing here because its listener stores the position in end instead of noting a
    // stage.
    EXPECT_THAT(std::exchange(stages, {}), ElementsAre(BeginDrag));
    EXPECT_NEAR(end.y, 960, 1);

    window.RemoveAllListener();
    player.LongPress("Img_Hold", 1);
    player.Drag("Img_Drag", {0, -300});
    EXPECT_THAT(stages, IsEmpty());
}

TEST_F(InputDispatch, AFailingStageDoesNotStopTheNext) {
    InputManager::OnEveryEventDispatch() = [this](const std::string& key, const IInputEventBase&) {
        heard.push_back(key);
    };
    // This listener throws while the key's own handlers run. Count, registered for all events of
    // the type, must still be reached, and the exception must end up as a logged error.
    const auto failing =
        InputUIEventProxy::GetOnMouseListener({"W", "B"}, true, [] { throw std::runtime_error("oh"); });
    InputManager::AddAllEventListener<InputUIOnMouseEvent>({this, &InputDispatch::Count});

    InputUIEventProxy::DispatchMouseEvent({"W", "B"}, true);
    InputManager::RemoveAllEventListener<InputUIOnMouseEvent>({this, &InputDispatch::Count});
    InputUIEventProxy::DispatchMouseEvent({"W", "B"}, false);
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(heard, ElementsAre("W.B..PressDown", "W.B..PressUp"));
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("Name: InputUIOnMouseEvent key: W.B..PressDown Exception: oh")));
}

TEST_F(InputDispatch, DispatchersAreReachedByName) {
    const std::string name = "InputUIOnScrollEvent";
    InputUIOnScrollEvent copy;
    const IInputDispatcher::Handler handler = [&](const IInputEventBase& e) {
        // The event is copied through its serialised form before the handler removes the very
        // dispatcher that is calling it.
        copy.Analysis(e.Serialize());
        InputManager::RemoveDispatcher(name);
    };
    InputManager::AddListener(name, "W.B..Scroll", handler);
    // Adding the same handler under the same key again is refused with an exception, not ignored.
    EXPECT_THROW(InputManager::AddListener(name, "W.B..Scroll", handler), std::runtime_error);
    EXPECT_THROW(InputManager::Dispatch(name, InputUIOnClickEvent()), std::bad_cast);
    EXPECT_EQ(ErrorOf([&] { InputManager::LoadDispatcher(name); }), name + " Dispatcher has exist!");
    EXPECT_EQ(ErrorOf([] { InputManager::GetDispatcher("Wink"); }), "Wink is not dont have class!");

    InputUIEventProxy::DispatchScrollEvent({"W", "B"}, {3, 4});
    EXPECT_EQ(copy.EventKey(), "W.B..Scroll");
    EXPECT_EQ(copy.m_pos, (Vector2{3, 4}));
    // The listener went away with its dispatcher, so there is nothing left to remove.
    EXPECT_EQ(ErrorOf([&] { InputManager::RemoveListener(name, "W.B..Scroll", handler); }),
              "RemoveListener Exception: dont find Listener Hash ! eventKey: ->W.B..Scroll<-");
}

struct Shake : IInputOperationEventBase {};

struct ShakeCreater : IInputOperationEventCreater {
    void EventTriggerLogic() override {
        InputOperationEventProxy::DispatchInputOperationEvent(Shake(), "Shake");
    }
};

TEST_F(InputDispatch, ACreaterIsAskedInEveryFrameWhileItIsLoaded) {
    InputManager::Init();
    InputManager::AddListener<Shake>({this, &InputDispatch::Count});
    InputOperationEventProxy::LoadEventCreater<ShakeCreater>();
    Step(3);
    InputOperationEventProxy::UnLoadEventCreater<ShakeCreater>();
    // One more frame after unloading: a creater that was still polled would bring the count to 4.
    Step();
    EXPECT_EQ(clicks, 3);
}

} // namespace
} // namespace sorrelwick::test
