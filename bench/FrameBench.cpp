/*
 * Times a fixed screen of widgets at several depths: layout and draw list alone, whole frames
 * through a window, the drawing of an outlined title, and SDL's replay of one finished list.
 * `WidgetScreen` owns the application and the widgets, and its `Step` advances a stepped clock and
 * runs one frame, so the clock's pace does not depend on the machine's speed. The benchmarks that
 * step the screen also warm it up before their timed loop.
 */
#include "Allocations.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Compositor.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/display/WindowDisplay.h"
#include "platform/loop/Application.h"
#include "platform/loop/Clock.h"
#include "platform/scene/SceneObject.h"
#include "platform/text/LinePicture.h"
#include "platform/widgets/Animator.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "replay/SdlReplay.h"

#include <SDL.h>

namespace sorrelwick::bench {
namespace {

constexpr int Width = 540, Height = 960;

/// A screen of 60 widgets: 30 nine-slice buttons, each with a label.
class WidgetScreen {
public:
    /// A window of SDL's dummy driver does all that a real one does, short of reaching a desktop.
    explicit WidgetScreen(bool hasWindow) {
        if (hasWindow) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
            OpenWindowDisplay({"Bench", Width, Height, Drawing::Software});
        } else {
            OffscreenDisplay::Install(Width, Height);
        }
        root.AddComponent<Canvas>();
        const auto plate = std::make_shared<Texture>(96, 96, Color32{226, 59, 42});
        const auto sprite =
            Sprite::Create(std::make_shared<Texture>(*plate->Fitted({plate->Bounds(), 96, 96, false, 32})),
                           {32, 32, 32, 32});
        for (int i = 0; i < 30; ++i) {
            SceneObject& button = SceneObject::Create("Button", &root);
            button.Transform().SetSizeDelta({320, 150});
            // Three columns 345 apart and ten rows 185 apart, spread evenly around zero: button 0
            // goes to (-345, -832.5) and button 29 to (345, 832.5). `i / 3` must stay an integer
            // division to give whole rows.
            button.Transform().SetAnchoredPosition({(i % 3 - 1) * 345.f, (i / 3 - 4.5f) * 185});
            button.AddComponent<Image>().SetSprite(sprite);
            SceneObject& label = SceneObject::Create("Label", &button);
            label.Transform().Stretch();
            label.AddComponent<Text>().SetText("第" + std::to_string(i + 1) + "关 答题");
        }
    }

    /// Sets an object going, and runs until everything it needs has been made.
    void Animate(SceneObject& object, AnimationClip clip) {
        object.AddComponent<Animator>().AddClip(std::move(clip));
        WarmUp();
    }
    // Sixty steps of a thirtieth make two seconds on the stepped clock, however fast the machine
    // runs them.
    void WarmUp() {
        for (int frame = 0; frame < 60; ++frame)
            Step();
    }
    // Button 13 is in the middle column of the fifth row, at (0, -92.5).
    void MoveOneButton() { Animate(*root.Children()[13], {.bob = 60}); }

    void Step() {
        // The cast relies on `m_application` being given a `SteppedClock` below.
        static_cast<SteppedClock&>(RunState::Get<IClock>()).Advance(1.0 / 30);
        m_application.Step();
    }

private:
    // Declared before `root`, because members are made in this order and the application has to
    // exist when the canvas is created.
    Application m_application{std::make_unique<SteppedClock>()};

public:
    SceneObject& root = SceneObject::Create("Canvas");
};

void UpdateLayoutAndDrawList(benchmark::State& state) {
    WidgetScreen screen(false);
    screen.MoveOneButton();
    // Takes a first list before counting starts, so what only the first composition needs stays
    // out of the figures.
    Compositor::Current().NextFrame();
    const AllocationCounter counter(state);
    for (auto _ : state) {
        screen.Step();
        benchmark::DoNotOptimize(Compositor::Current().NextFrame());
    }
}
BENCHMARK(UpdateLayoutAndDrawList)->Unit(benchmark::kMicrosecond);

void WholeFrame(benchmark::State& state, void (*setGoing)(WidgetScreen&)) {
    WidgetScreen screen(true);
    setGoing(screen);
    // Made after `setGoing` and destroyed before `screen`, so it counts neither the preparation
    // nor the clearing away.
    const AllocationCounter counter(state);
    for (auto _ : state)
        screen.Step();
}
BENCHMARK_CAPTURE(WholeFrame, Unchanged, [](WidgetScreen& screen) {
    screen.WarmUp();
})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WholeFrame, OneMoving, [](WidgetScreen& screen) {
    screen.MoveOneButton();
})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WholeFrame, AllMoving, [](WidgetScreen& screen) {
    for (SceneObject* button : screen.root.Children())
        screen.Animate(*button, {.bob = 60});
})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WholeFrame, AllZoomingAndTurning, [](WidgetScreen& screen) {
    for (SceneObject* button : screen.root.Children())
        screen.Animate(*button, {.pulse = 0.1f, .spin = 360});
})->Unit(benchmark::kMicrosecond);

/// A title of six large characters at twice the reference density, with an outline as many pixels wide as the
/// argument.
void OutlinedTitle(benchmark::State& state) {
    WidgetScreen screen(false);
    const TextStyle style{.fontSize = 120};
    TextLayout layout;
    layout.SetText("答题赢取红包", style);
    layout.Arrange({}, style);
    // The width is halved because the density is 2: an argument of 16 gives 8 units, which become
    // 16 pixels.
    const TextInk ink{.density = 2,
                      .color = {255, 255, 255},
                      .effects = {.outlineColor = Color::Black(), .outlineWidth = state.range(0) / 2.f}};
    for (auto _ : state)
        benchmark::DoNotOptimize(LinePicture::Draw(layout, layout.Lines().front(), ink));
}
BENCHMARK(OutlinedTitle)->Arg(4)->Arg(16)->Arg(32)->Unit(benchmark::kMillisecond);

void BareSdlReplay(benchmark::State& state) {
    WidgetScreen screen(false);
    // One list is captured up front, so the loop repeats only the drawing, with no layout or
    // composing.
    const SdlReplay replay(*Compositor::Current().NextFrame());
    for (auto _ : state)
        replay.Draw();
}
BENCHMARK(BareSdlReplay)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace sorrelwick::bench
