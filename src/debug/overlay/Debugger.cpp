/*
 * Runs the overlay as one of two GUI windows: a small icon with the frame rate and message counts,
 * or the full window with nested tab bars. `Awake` loads missing icons and fits the scale to the
 * screen, `Start` registers the built-in tabs, and `Update` follows the frame rate and the screen
 * size. `OnGUI` then draws whichever window `m_showFullWindow` selects; a counter on the icon sets
 * that flag and the Close tab clears it. The console tab is shared by both, since the icon reads
 * its counts.
 */
#include "debug/overlay/Debugger.h"

#include "debug/commands/ButtonWindow.h"
#include "debug/commands/CodeWindow.h"
#include "debug/commands/SelectWindow.h"
#include "debug/info/Billboard.h"
#include "debug/info/WindowSize.h"
#include "debug/log/ConsoleWindow.h"
#include "debug/overlay/Markup.h"
#include "platform/display/Screen.h"
#include "platform/gui/Gui.h"
#include "platform/loop/FrameTime.h"
#include "resources/Resources.h"

namespace sorrelwick {

using namespace debugger;

namespace {

/// The screen's width in the overlay's units at scale 1.
constexpr float ReferenceWidth = 960;
// Used for an initial scale of zero or less, which would leave nothing visible.
constexpr float FallbackScale = 0.1f;
constexpr int IconFontSize = 10;
constexpr float TabHeight = 30;

void LoadIfMissing(std::shared_ptr<const Texture>& image, std::string_view path) {
    if (!image)
        image = Resources::Load<Texture>(path);
}

} // namespace

// The scale is read from `m_settings`, not from the parameter, which has been moved from by then.
// The console exists from here on because the icon asks it for counts, but it records only once
// `Start` has registered it.
Debugger::Debugger(DebuggerSettings settings)
    : m_settings(std::move(settings)), m_console(std::make_shared<ConsoleWindow>()),
      m_windowScale(m_settings.initWindowScale > 0 ? m_settings.initWindowScale : FallbackScale) {}

DebuggerType Debugger::GetDebuggerType() {
    constexpr auto Name = "HelloWorld";
    constexpr int Last = 1000;
    DebuggerType type;
    // `HelloWorld` is virtual, so a subclass's override is what runs through this pointer.
    type.Add(Name, {this, &Debugger::HelloWorld},
             {DebuggerButtonDebugAttribute{Name, Last}, DebuggerCodeDebugAttribute{Name, Name, Last},
              DebuggerSelectDebugAttribute{Name, Last}});
    return type;
}

void Debugger::HelloWorld() {
    Console::Log("HelloWorld");
}

void Debugger::Awake() {
    Object().SurviveSceneChanges();
    LoadIfMissing(m_settings.infoImage, "Debugger/img_iconInfo");
    LoadIfMissing(m_settings.warningImage, "Debugger/img_iconWarning");
    LoadIfMissing(m_settings.errorImage, "Debugger/img_iconError");
    FitToScreen();
    ShowMask(false);
}

void Debugger::Start() {
    // Tabs stand in order of registration, and index 0 is selected at first, so the overlay opens
    // on the console. The three "Debug/" paths share one group, which the first of them creates.
    RegisterDebuggerWindow("Console", m_console);
    RegisterDebuggerWindow("Debug/Button", std::make_shared<ButtonWindow>(*this));
    RegisterDebuggerWindow("Debug/Code", std::make_shared<CodeWindow>(*this));
    RegisterDebuggerWindow("Debug/Select", std::make_shared<SelectWindow>(*this));
    RegisterDebuggerWindow("Billboard", std::make_shared<Billboard>());
    RegisterDebuggerWindow("Window", std::make_shared<WindowSize>(*this));
    StartForPartialCustomMethods();
}

void Debugger::Update() {
    // The unscaled time keeps the frame rate true when the game is slowed down or paused.
    m_fps.Update(FrameTime::UnscaledDelta());
    if (Screen::Size() != m_resolution)
        FitToScreen();
}

void Debugger::FitToScreen() {
    m_resolution = Screen::Size();
    // A screen 1920 wide gives 2. With the default window scale of 1.5, the default width of 640
    // units then covers 640 * 1.5 * 2 = 1920 pixels, the full width.
    m_uiAdaptiveScale = m_resolution.x / ReferenceWidth;
}

void Debugger::OnGUI() {
    Gui& gui = Gui::Current();
    GuiWindow window{
        .dragArea = DefaultDragRect, .scale = m_windowScale * m_uiAdaptiveScale, .skin = m_settings.skin};
    // Set in each pass from the flag, so a change made by a button or by `SetShowFullWindow`
    // reaches the mask in the next pass.
    ShowMask(m_showFullWindow);
    if (m_showFullWindow) {
        window.rect = m_windowRect;
        window.title = "<b>DEBUGGER</b>";
        const Rect drawn =
            gui.Window(window, [this] { DrawDebuggerWindowGroup(m_debuggerManager.DebuggerWindowRoot()); });
        // A tab may have resized the window while it was drawn.
        if (m_windowRect == window.rect)
            m_windowRect = drawn;
    } else {
        window.rect = m_iconRect;
        window.title = Bold(Colored(White, Bold(Format("{0:F2}", m_fps.CurrentFps()))));
        window.skin.fontSize = IconFontSize;
        m_iconRect = gui.Window(window, [this] { DrawIcon(); });
    }
}

void Debugger::DrawIcon() {
    Gui& gui = Gui::Current();
    gui.Label(Colored(White, Bold("FPS")), {.height = 13, .alignment = TextAnchor::LowerCenter});
    // The console refreshes its counts itself only when its tab is drawn, which does not happen
    // while the overlay is collapsed.
    m_console->RefreshCount();
    gui.Box([&] {
        const auto counter = [&](const std::shared_ptr<const Texture>& icon, Color32 color, int count) {
            // The `|=` still draws the button when an earlier counter was clicked, and keeps that
            // click.
            m_showFullWindow |= gui.Button(Colored(color, Bold(std::to_string(count))),
                                           {.width = 30, .height = 20, .icon = icon});
        };
        counter(m_settings.infoImage, White, m_console->InfoCount());
        counter(m_settings.warningImage, Yellow, m_console->WarningCount());
        counter(m_settings.errorImage, Red, m_console->ErrorCount());
    });
}

void Debugger::DrawDebuggerWindowGroup(WindowGroup& group) {
    std::vector<std::string> labels;
    for (const std::string& name : group.GetWindowNames())
        labels.push_back(Bold(name));
    // Only the outermost bar gets this label. It has no window behind it, so its index equals
    // `WindowCount()`: with four tabs at 0 to 3, Close is 4.
    if (&group == &m_debuggerManager.DebuggerWindowRoot())
        labels.push_back(Bold("Close"));

    const int chosen = Gui::Current().Toolbar(group.SelectedIndex(), labels, TabHeight, Screen::Width());
    // Returns before the index is stored, so the same tab is selected when the overlay is expanded
    // again.
    if (chosen >= group.WindowCount()) {
        m_showFullWindow = false;
        return;
    }
    if (chosen != group.SelectedIndex()) {
        // The group forwards exit and enter to its selected child, so the index must change
        // between the two calls.
        group.OnWindowExit();
        group.SetSelectedIndex(chosen);
        group.OnWindowEnter();
    }

    IWindow* selected = group.SelectedWindow();
    // A group draws nothing itself; its bar and child are drawn by recursion, one bar for each
    // level.
    if (auto* inner = dynamic_cast<WindowGroup*>(selected))
        DrawDebuggerWindowGroup(*inner);
    else if (selected)
        selected->OnWindowDraw();
}

void Debugger::ShowMask(bool isShown) const {
    if (m_settings.maskCanvas)
        m_settings.maskCanvas->SetActive(isShown);
}

} // namespace sorrelwick
