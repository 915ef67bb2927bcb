/*
 * Runs the game in an SDL window. The display hooks into two phases of the application: in Events
 * it drains SDL's queue, steering pause, focus, size and input, and in Render it presents the
 * compositor's next frame. Measure fits the screen between black bars and derives the mapping that
 * both input and the text area rely on, so it has to run again after every change of size. A GPU
 * presenter is used where wanted and possible, and a software one otherwise.
 */
#include "platform/display/WindowDisplay.h"

#include "platform/canvas/CanvasSystem.h"
#include "platform/canvas/Compositor.h"
#include "platform/display/Display.h"
#include "platform/display/Presenter.h"
#include "platform/display/Screen.h"
#include "platform/display/WindowInput.h"
#include "platform/input/Input.h"
#include "platform/loop/Application.h"
#include "platform/render/LibraryHandle.h"
#include "platform/text/Font.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace sorrelwick {
namespace {

/// The widest shape of the screen.
constexpr int AspectWidth = 9, AspectHeight = 16;
/// A new window leaves this share of the desktop's height to its title bar and to the eye.
constexpr float DesktopMargin = 0.1f;

/// SDL's video, for as long as this exists.
class VideoSystem {
public:
    // The hints come before the video starts, because SDL reads the driver hint while starting it.
    // If this throws, the destructor does not run, so a failed start is not matched by a quit.
    VideoSystem() {
        // The click that brings the window to the front also reaches the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // Without a desktop SDL would fall back on a driver that shows nothing, and the game would run
        // unseen.
        if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY"))
            throw std::runtime_error(
                "There is no display to open a window on: start the game from a desktop.");
        // X11 is tried first even under Wayland. The default priority lets a driver chosen by the
        // user, such as through the environment, prevail.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                                SDL_HINT_DEFAULT);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw std::runtime_error(std::string("Cannot open the display: ") + SDL_GetError());
    }
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

bool HasGraphicsCard() {
    // Checks permission as well as presence: a card that this user may not open counts as none.
    return access("/dev/dri/renderD128", R_OK | W_OK) == 0 || access("/dev/nvidia0", R_OK | W_OK) == 0;
}

SDL_Window* CreateWindow(WindowOptions options) {
    if (options.width <= 0 || options.height <= 0) {
        // These numbers stand if SDL cannot tell the usable bounds.
        SDL_Rect desktop{0, 0, 1920, 1080};
        SDL_GetDisplayUsableBounds(0, &desktop);
        // Counting in whole units of 9 by 16 keeps the shape exact. A desktop of 1920 by 1080
        // allows 972 / 16 = 60 units by height, 213 by width and 120 by the screen's own width, so
        // the window becomes 540 by 960.
        const int unit = std::min({static_cast<int>(desktop.h * (1 - DesktopMargin)) / AspectHeight,
                                   desktop.w / AspectWidth, Screen::Width() / AspectWidth});
        options.width = unit * AspectWidth;
        options.height = unit * AspectHeight;
    }
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window)
        throw std::runtime_error(std::string("Cannot open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window, 20 * AspectWidth, 20 * AspectHeight);
    return window;
}

// Trackable because it owns the delegates added in the constructor, which watch its life without
// keeping it alive.
class WindowDisplay final : public IDisplay, public Trackable {
public:
    explicit WindowDisplay(const WindowOptions& options) : m_window(CreateWindow(options)) {
        if (options.drawing == Drawing::Gpu || (options.drawing == Drawing::Automatic && HasGraphicsCard()))
            m_presenter = MakeGpuPresenter(*m_window);
        // Also reached when the GPU was asked for but its presenter could not be made.
        if (!m_presenter)
            m_presenter = MakeSoftwarePresenter(*m_window);
        // Needs the presenter, whose bounds it reads.
        Measure();
        // SDL may start with text input on. Stopping it agrees with the empty m_textArea, from
        // which FollowTextArea tells changes.
        SDL_StopTextInput();
        Application::Current().On(Phase::Events) += {this, &WindowDisplay::PumpEvents};
        Application::Current().On(Phase::Render) += {this, &WindowDisplay::Render};
    }

    Vector2 PixelSize() const override { return m_pixelSize; }

    float Dpi() const override {
        float dpi = 0;
        SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(m_window.get()), nullptr, &dpi, nullptr);
        // 96 is assumed where the density is unknown.
        return dpi > 0 ? dpi : 96;
    }

    int RefreshRate() const override {
        SDL_DisplayMode mode{};
        SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(m_window.get()), &mode);
        return mode.refresh_rate > 0 ? mode.refresh_rate : 60;
    }

    std::string Clipboard() const override {
        const LibraryHandle<char, SDL_free> text(SDL_GetClipboardText());
        return text ? text.get() : "";
    }

    void SetClipboard(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }

private:
    void Measure() {
        const PixelRect bounds = m_presenter->Bounds();
        // The height sets the width, up to what the window has. At 1600 by 900 the screen is 506
        // wide with bars of 547; at 400 by 900 it takes all 400 and has no bars. The inner max
        // keeps the clamp's limits in order when the width is zero.
        const int width =
            std::clamp(bounds.Height() * AspectWidth / AspectHeight, 1, std::max(bounds.Width(), 1));
        m_left = (bounds.Width() - width) / 2;
        m_pixelSize = {static_cast<float>(width), static_cast<float>(bounds.Height())};

        int windowHeight = 0;
        SDL_GetWindowSize(m_window.get(), nullptr, &windowHeight);
        // SDL reports positions in window units, which differ from real pixels on a dense display:
        // a window 800 units high with 1600 pixels gives 0.5.
        const float unitsPerPixel = windowHeight / m_pixelSize.y;
        // The origin is the screen's bottom left corner in window units, since the window counts y
        // downwards. The scale is window units to one of the screen's pixels.
        m_mapping = {Vector2{static_cast<float>(m_left), m_pixelSize.y} * unitsPerPixel,
                     m_pixelSize.x / Screen::Width() * unitsPerPixel};
    }

    void PumpEvents() {
        // Empties the queue each time, so no event waits for a later frame.
        for (SDL_Event event; SDL_PollEvent(&event);) {
            switch (event.type) {
                case SDL_QUIT: Application::Current().Quit(); break;
                // Guarded, so that one failing handler keeps neither the others from freeing
                // memory nor the remaining events from being read.
                case SDL_APP_LOWMEMORY: Application::Current().lowMemory.RaiseGuarded(); break;
                case SDL_RENDER_DEVICE_RESET: Repaint(); break;
                case SDL_WINDOWEVENT: OnWindowEvent(event.window); break;
                default: FeedWindowInput(event, m_mapping);
            }
        }
    }

    void OnWindowEvent(const SDL_WindowEvent& event) {
        Application& application = Application::Current();
        switch (event.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                // The order matters: Screen takes its height from the size measured here, so
                // fitting the canvases first would use the old one.
                Measure();
                CanvasSystem::Current().FitToScreen();
                return Repaint();
            case SDL_WINDOWEVENT_EXPOSED: return Repaint();
            case SDL_WINDOWEVENT_MINIMIZED: return application.SetPaused(true);
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_RESTORED: return application.SetPaused(false);
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                application.SetPaused(false); // As on a phone, resuming comes before the focus.
                return application.SetFocused(true);
            case SDL_WINDOWEVENT_FOCUS_LOST:
                // Ends a press in progress, whose release might go to another window and not
                // arrive here.
                Input::Current().Feed({InputEvent::Kind::PointerCancel, Input::Current().PointerPosition()});
                return application.SetFocused(false);
        }
    }

    // Both steps are needed: the presenter must forget what the window showed, and the compositor
    // must supply a frame although nothing in the game has changed.
    void Repaint() {
        m_presenter->Invalidate();
        Compositor::RequestRedraw();
    }

    void Render() {
        FollowTextArea();
        if (Application::Current().neverSleep)
            SDL_DisableScreenSaver();
        else
            SDL_EnableScreenSaver();
        // Placed after the text area and the screen saver, which are kept up to date even while
        // paused.
        if (Application::Current().IsPaused())
            return;
        // Null means there is nothing new to show, and the window is left as it is.
        if (const DrawList* frame = Compositor::Current().NextFrame())
            m_presenter->Present(*frame, m_left);
    }

    void FollowTextArea() {
        const std::optional<Rect> area = Input::Current().textArea;
        // Comparing with the last area limits the calls to SDL to real changes. A move from one
        // field to another just shifts the rectangle, without stopping and restarting input.
        const std::optional<Rect> previous = std::exchange(m_textArea, area);
        if (area == previous)
            return;
        if (!area)
            return SDL_StopTextInput();
        if (!previous)
            SDL_StartTextInput();
        // The screen's y points up, so the upper edge is the area's maximum, while SDL wants the
        // top left corner.
        const Vector2 topLeft = m_mapping.ToWindow({area->x, area->Max().y});
        const Vector2 size = area->Size() * m_mapping.scale;
        const SDL_Rect place{static_cast<int>(topLeft.x), static_cast<int>(topLeft.y),
                             static_cast<int>(size.x), static_cast<int>(size.y)};
        SDL_SetTextInputRect(&place);
    }

    // The order of these members matters: they are destroyed in reverse, so the presenter goes
    // before the window it draws into, and the window before SDL's video.
    VideoSystem m_video;
    LibraryHandle<SDL_Window, SDL_DestroyWindow> m_window;
    std::unique_ptr<IPresenter> m_presenter;
    Vector2 m_pixelSize;
    /// The width of the black bars.
    int m_left = 0;
    WindowMapping m_mapping;
    std::optional<Rect> m_textArea;
};

} // namespace

void OpenWindowDisplay(const WindowOptions& options) {
    // A missing font fails here, once, rather than in every frame.
    for (const bool isBold : {false, true})
        Font::Get({}, isBold);
    // The new window is complete before it replaces an earlier display, so a failure to open it
    // leaves that one in place. The canvases are fitted afterwards, when Screen already answers
    // for the new size.
    RunState::Install<IDisplay>(std::make_unique<WindowDisplay>(options));
    CanvasSystem::Current().FitToScreen();
}

} // namespace sorrelwick
