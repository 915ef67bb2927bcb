#pragma once

#include "debug/commands/DebuggerType.h"
#include "debug/info/Fps.h"
#include "debug/overlay/DebuggerManager.h"
#include "platform/gui/GuiSkin.h"
#include "platform/math/Rect.h"
#include "platform/scene/SceneObject.h"

#include <limits>

namespace sorrelwick {

class Texture;

namespace debugger {
class ConsoleWindow;
}

struct DebuggerSettings {
    /// The icons of the message counters; null for the built-in ones.
    std::shared_ptr<const Texture> infoImage, warningImage, errorImage;
    GuiSkin skin;
    /// Kept active only while the overlay is expanded.
    Ref<SceneObject> maskCanvas;
    float initWindowScale = 1.5f;
};

/// The debugging overlay: a small icon with the frame rate and the log's counters, which expands into a
/// window of tabs. It lasts until the application ends. A subclass adds commands through `GetDebuggerType`.
class Debugger : public Component {
public:
    /// In the overlay's units, of which the screen is 960 wide at scale 1.
    static constexpr Rect DefaultIconRect{10, 120, 50, 50};
    static constexpr Rect DefaultDragRect{0, 0, std::numeric_limits<float>::max(), 20};
    static constexpr Rect DefaultWindowRect{0, 200, 640, 380};

    explicit Debugger(DebuggerSettings settings = {});

    void RegisterDebuggerWindow(std::string_view path,
                                const std::shared_ptr<debugger::IWindow>& debuggerWindow,
                                const debugger::WindowArgs& args = {}) {
        m_debuggerManager.RegisterDebuggerWindow(path, debuggerWindow, args);
    }

    bool ShowFullWindow() const { return m_showFullWindow; }
    void SetShowFullWindow(bool isExpanded) { m_showFullWindow = isExpanded; }
    const Rect& IconRect() const { return m_iconRect; }
    void SetIconRect(const Rect& rect) { m_iconRect = rect; }
    const Rect& WindowRect() const { return m_windowRect; }
    void SetWindowRect(const Rect& rect) { m_windowRect = rect; }
    float WindowScale() const { return m_windowScale; }
    void SetWindowScale(float scale) { m_windowScale = scale; }
    /// Screen pixels to the overlay's unit at scale 1: 1 until the overlay wakes, then the screen's width
    /// over 960, followed from frame to frame.
    float UiAdaptiveScale() const { return m_uiAdaptiveScale; }

    /// The commands. An override lists its own, then inherits its base's.
    virtual debugger::DebuggerType GetDebuggerType();
    /// The last step of the start.
    virtual void StartForPartialCustomMethods() {}
    virtual void HelloWorld();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnGUI() override;

private:
    void DrawIcon();
    void DrawDebuggerWindowGroup(debugger::WindowGroup& group);
    void ShowMask(bool isShown) const;
    void FitToScreen();

    DebuggerSettings m_settings;
    debugger::DebuggerManager m_debuggerManager;
    debugger::Fps m_fps;
    std::shared_ptr<debugger::ConsoleWindow> m_console;

    bool m_showFullWindow = false;
    Rect m_iconRect = DefaultIconRect;
    Rect m_windowRect = DefaultWindowRect;
    float m_windowScale;
    float m_uiAdaptiveScale = 1;
    /// The screen's size when the scale was last fitted to it.
    Vector2 m_resolution;
};

} // namespace sorrelwick
