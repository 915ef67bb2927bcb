#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/LibraryHandle.h"

#include <SDL.h>

#include <map>

namespace sorrelwick::bench {

/// The yardstick for a whole frame: its draw list, through nothing but SDL's software renderer. Everything is
/// converted and uploaded beforehand, so `Draw` only draws.
class SdlReplay {
public:
    explicit SdlReplay(const DrawList& list);

    void Draw() const;

private:
    struct Call {
        SDL_Texture* texture;
        SDL_Rect clip;
        std::array<SDL_Vertex, 4> corners;
        /// An upright quad is copied, which SDL does much faster than two triangles.
        bool isUpright;
        SDL_Rect from, to;
    };

    SDL_Texture* Upload(const Texture* texture);
    void Draw(const Call& call) const;

    LibraryHandle<SDL_Surface, SDL_FreeSurface> m_surface;
    LibraryHandle<SDL_Renderer, SDL_DestroyRenderer> m_renderer;
    std::map<const Texture*, SDL_Texture*> m_uploads;
    std::vector<Call> m_calls;
};

} // namespace sorrelwick::bench
