#include "replay/SdlReplay.h"

#include <algorithm>
#include <cmath>

namespace sorrelwick::bench {
namespace {

SDL_Rect Between(Vector2 min, Vector2 max) {
    const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
    return {whole(min.x), whole(min.y), whole(max.x - min.x), whole(max.y - min.y)};
}

SDL_Vertex ToSdl(const Vertex& vertex) {
    const auto [r, g, b, a] = vertex.color;
    return {{vertex.position.x, vertex.position.y}, {r, g, b, a}, {vertex.uv.x, vertex.uv.y}};
}

bool IsUpright(const Patch& patch) {
    const Vector2 topLeft = patch.corners[0].position, bottomRight = patch.corners[2].position;
    return patch.shape != Patch::Shape::Triangle && patch.corners[1].position.y == topLeft.y &&
           topLeft.x < bottomRight.x && topLeft.y < bottomRight.y;
}

} // namespace

SdlReplay::SdlReplay(const DrawList& list)
    : m_surface(SDL_CreateRGBSurfaceWithFormat(0, list.Bounds().Width(), list.Bounds().Height(), 32,
                                               SDL_PIXELFORMAT_RGB888)),
      m_renderer(SDL_CreateSoftwareRenderer(m_surface.get())) {
    SDL_SetRenderDrawBlendMode(m_renderer.get(), SDL_BLENDMODE_BLEND);
    for (const Patch& patch : list.Patches()) {
        const auto& [first, second, third, fourth] = patch.corners;
        const PixelRect texels = patch.texture ? patch.texture->Bounds() : PixelRect{};
        const Vector2 size{static_cast<float>(texels.Width()), static_cast<float>(texels.Height())};
        m_calls.push_back({.texture = Upload(patch.texture),
                           .clip = {patch.clip.left, patch.clip.top, patch.clip.Width(), patch.clip.Height()},
                           .corners = {ToSdl(first), ToSdl(second), ToSdl(third), ToSdl(fourth)},
                           .isUpright = IsUpright(patch),
                           .from = Between(first.uv * size, third.uv * size),
                           .to = Between(first.position, third.position)});
    }
}

void SdlReplay::Draw() const {
    SDL_RenderClear(m_renderer.get());
    for (const Call& call : m_calls)
        Draw(call);
    SDL_RenderPresent(m_renderer.get());
}

SDL_Texture* SdlReplay::Upload(const Texture* texture) {
    SDL_Texture*& upload = m_uploads[texture];
    if (texture && !upload) {
        const auto pixels = texture->Pixels();
        const bool isOpaque = std::ranges::all_of(pixels, [](Pixel pixel) { return pixel >> 24 == 255; });
        upload = SDL_CreateTexture(m_renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                   texture->Width(), texture->Height());
        SDL_UpdateTexture(upload, nullptr, pixels.data(), texture->Width() * sizeof(Pixel));
        SDL_SetTextureBlendMode(upload, isOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    return upload;
}

void SdlReplay::Draw(const Call& call) const {
    constexpr int TwoTriangles[] = {0, 1, 2, 0, 2, 3};
    SDL_Renderer* renderer = m_renderer.get();
    const auto [r, g, b, a] = call.corners[0].color;
    SDL_RenderSetClipRect(renderer, &call.clip);
    if (!call.isUpright) {
        SDL_RenderGeometry(renderer, call.texture, call.corners.data(), 4, TwoTriangles, 6);
    } else if (call.texture) {
        SDL_SetTextureColorMod(call.texture, r, g, b);
        SDL_SetTextureAlphaMod(call.texture, a);
        SDL_RenderCopy(renderer, call.texture, &call.from, &call.to);
    } else {
        SDL_SetRenderDrawColor(renderer, r, g, b, a);
        SDL_RenderFillRect(renderer, &call.to);
    }
}

} // namespace sorrelwick::bench
