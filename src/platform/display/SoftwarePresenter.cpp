/*
 * Renders draw lists on the CPU and copies the result into the window's surface. Present normally
 * copies just the areas that the renderer reports as changed; after Invalidate it repaints
 * everything, black bars included. Copy converts to the surface's pixel format and notes each
 * rectangle it wrote, so that SDL can be told what to show.
 */
#include "platform/display/Presenter.h"
#include "platform/render/SoftwareRenderer.h"

#include <SDL.h>

#include <stdexcept>
#include <utility>

namespace sorrelwick {
namespace {

class SoftwarePresenter final : public IPresenter {
public:
    explicit SoftwarePresenter(SDL_Window& window) : m_window(window) {
        // Left to itself, SDL would put even a plain surface through OpenGL. Only X11 has another way.
        if (SDL_strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0)
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }

    PixelRect Bounds() const override { return {0, 0, Surface().w, Surface().h}; }

    void Present(const DrawList& list, int left) override {
        // Drawn before the invalid flag is looked at, since the full copy also reads the
        // renderer's pixels and they must be up to date.
        const auto damage = m_renderer.Draw(list);
        SDL_Surface& surface = Surface();
        m_updated.clear();
        if (std::exchange(m_isInvalid, false)) {
            SDL_FillRect(&surface, nullptr, SDL_MapRGB(surface.format, 0, 0, 0));
            Copy(list.Bounds(), list.Bounds().Width(), left, surface);
            SDL_UpdateWindowSurface(&m_window);
        } else if (!damage.empty()) {
            for (const PixelRect& area : damage)
                Copy(area, list.Bounds().Width(), left, surface);
            // With no damage this is not reached, and the window keeps what it shows.
            SDL_UpdateWindowSurfaceRects(&m_window, m_updated.data(), static_cast<int>(m_updated.size()));
        }
    }

    void Invalidate() override { m_isInvalid = true; }

private:
    // Asked for at each use rather than stored, because SDL discards the surface when the window
    // changes size.
    SDL_Surface& Surface() const {
        SDL_Surface* surface = SDL_GetWindowSurface(&m_window);
        if (!surface)
            throw std::runtime_error(std::string("Cannot draw into the window: ") + SDL_GetError());
        return *surface;
    }

    void Copy(PixelRect area, int stride, int left, SDL_Surface& surface) {
        // The area is in the list's coordinates, so the room to the right is the surface's width
        // less the bar. Without this cut, a list larger than the surface would be written past its
        // end.
        area = area.Intersection({0, 0, surface.w - left, surface.h});
        if (area.IsEmpty())
            return;
        // The pitch counts bytes, and may exceed the visible width of a row; the renderer's stride
        // counts pixels.
        char* target = static_cast<char*>(surface.pixels) + area.top * surface.pitch +
                       (left + area.left) * surface.format->BytesPerPixel;
        // This format ignores the top byte, so the alpha of the rendered pixels plays no part.
        SDL_ConvertPixels(area.Width(), area.Height(), SDL_PIXELFORMAT_RGB888,
                          &m_renderer.Pixels()[area.top * stride + area.left], stride * sizeof(Pixel),
                          surface.format->format, target, surface.pitch);
        m_updated.push_back({left + area.left, area.top, area.Width(), area.Height()});
    }

    // Not owned: the window must outlive the presenter.
    SDL_Window& m_window;
    SoftwareRenderer m_renderer;
    std::vector<SDL_Rect> m_updated;
    // True at first, so that the first frame fills the whole window.
    bool m_isInvalid = true;
};

} // namespace

std::unique_ptr<IPresenter> MakeSoftwarePresenter(SDL_Window& window) {
    return std::make_unique<SoftwarePresenter>(window);
}

} // namespace sorrelwick
