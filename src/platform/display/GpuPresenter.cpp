/*
 * Draws the patches of a draw list as textured triangles through SDL's renderer. Present turns
 * corners into vertices and collects them in one batch, which Flush sends whenever the texture or
 * clip is about to change. Textures are copied to the renderer when first drawn and kept by
 * address, then refreshed when their revision moves on. Colors and texels are both premultiplied
 * by alpha, and the blend mode has to match that.
 */
#include "platform/display/Presenter.h"
#include "platform/render/LibraryHandle.h"
#include "platform/render/PixelMath.h"

#include <SDL.h>

#include <optional>
#include <unordered_map>
#include <utility>

namespace sorrelwick {
namespace {

using Renderer = LibraryHandle<SDL_Renderer, SDL_DestroyRenderer>;

// The source is added as it stands, because its channels already carry their alpha. Ordinary alpha
// blending would multiply by alpha twice and darken soft edges.
SDL_BlendMode PremultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// The pixel holds alpha in its top byte, then red, green and blue, whereas SDL's vertex wants them
// in the order red, green, blue, alpha.
SDL_Vertex ToSdl(const Vertex& vertex) {
    const Pixel color = detail::Premultiplied(vertex.color);
    const auto channel = [color](int shift) { return static_cast<Uint8>(color >> shift); };
    return {{vertex.position.x, vertex.position.y},
            {channel(16), channel(8), channel(0), channel(24)},
            {vertex.uv.x, vertex.uv.y}};
}

class GpuPresenter final : public IPresenter {
public:
    explicit GpuPresenter(Renderer renderer) : m_renderer(std::move(renderer)) {}

    PixelRect Bounds() const override {
        PixelRect bounds;
        SDL_GetRendererOutputSize(m_renderer.get(), &bounds.right, &bounds.bottom);
        return bounds;
    }

    void Present(const DrawList& list, int left) override {
        SDL_Renderer* renderer = m_renderer.get();
        // Frees the uploads of textures that are gone. It must come before drawing: the map is
        // keyed by address, and a new texture at an old address would otherwise find the stale
        // entry.
        std::erase_if(m_uploads, [](const auto& entry) { return entry.second.original.expired(); });

        const SDL_Rect viewport{left, 0, list.Bounds().Width(), list.Bounds().Height()};
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        // Clearing ignores the viewport, so this also blackens the bars beside the list. From the
        // viewport call on, coordinates and clips count from the list's own left edge.
        SDL_RenderClear(renderer);
        SDL_RenderSetViewport(renderer, &viewport);
        // The clip of the last batch is still set from the frame before, and would cut the
        // background.
        SDL_RenderSetClipRect(renderer, nullptr);
        const Color32 background = list.Background();
        SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, 255);
        SDL_RenderFillRect(renderer, nullptr);

        const auto& patches = list.Patches();
        for (std::size_t i = 0; i < patches.size(); ++i) {
            const Patch& patch = patches[i];
            if (patch.shape == Patch::Shape::LoneQuad)
                AddSmoothed(patch.corners);
            else
                Add(patch.corners);
            // Only neighbours share a batch, so patches keep their drawing order. Textures A, A,
            // B, A under one clip make three batches.
            if (i + 1 == patches.size() || patches[i + 1].texture != patch.texture ||
                patches[i + 1].clip != patch.clip)
                Flush(patch.texture, patch.clip);
        }
        SDL_RenderPresent(renderer);
    }

    // Each texture is created and filled again when it is next drawn, which is needed after a
    // device reset has lost the contents.
    void Invalidate() override { m_uploads.clear(); }

private:
    struct Upload {
        std::weak_ptr<const Texture> original;
        LibraryHandle<SDL_Texture, SDL_DestroyTexture> texture;
        // The revision last sent. Empty until then, so it differs from every revision and the
        // first use uploads the pixels.
        std::optional<unsigned> revision;
    };

    void Add(const std::array<Vertex, 4>& corners) {
        // Two triangles that share the diagonal from corner 0 to corner 2.
        for (const int corner : {0, 1, 2, 0, 2, 3})
            m_batch.push_back(ToSdl(corners[corner]));
    }

    /// Surrounds the quad with a strip, one pixel wide, in which it fades out.
    void AddSmoothed(const std::array<Vertex, 4>& corners) {
        // Each corner moves half a pixel along both of its edges. An upright quad from 0 to 10
        // gets an inner one from 0.5 to 9.5 and an outer one from -0.5 to 10.5, so the strip is
        // centred on the true edge.
        auto inner = corners, outer = corners;
        for (std::size_t i = 0; i < 4; ++i) {
            const auto awayFrom = [&](std::size_t other) {
                return (corners[i].position - corners[other % 4].position).Normalized() / 2;
            };
            inner[i].position -= awayFrom(i + 1) + awayFrom(i + 3);
            outer[i].position += awayFrom(i + 1) + awayFrom(i + 3);
            outer[i].color.a = 0;
        }
        Add(inner);
        for (std::size_t i = 0; i < 4; ++i)
            Add({outer[i], outer[(i + 1) % 4], inner[(i + 1) % 4], inner[i]});
    }

    void Flush(const Texture* texture, const PixelRect& clip) {
        const SDL_Rect area{clip.left, clip.top, clip.Width(), clip.Height()};
        SDL_RenderSetClipRect(m_renderer.get(), &area);
        SDL_RenderGeometry(m_renderer.get(), texture ? Uploaded(*texture) : nullptr, m_batch.data(),
                           static_cast<int>(m_batch.size()), nullptr, 0);
        m_batch.clear();
    }

    SDL_Texture* Uploaded(const Texture& texture) {
        Upload& upload = m_uploads[&texture];
        if (!upload.texture) {
            upload.original = texture.weak_from_this();
            upload.texture.reset(SDL_CreateTexture(m_renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                                   SDL_TEXTUREACCESS_STATIC, texture.Width(),
                                                   texture.Height()));
            SDL_SetTextureBlendMode(upload.texture.get(), PremultipliedBlending());
            SDL_SetTextureScaleMode(upload.texture.get(), SDL_ScaleModeLinear);
        }
        if (std::exchange(upload.revision, texture.Revision()) != texture.Revision())
            SDL_UpdateTexture(upload.texture.get(), nullptr, texture.Pixels().data(),
                              texture.Width() * sizeof(Pixel));
        return upload.texture.get();
    }

    // Declared before the uploads so that it is destroyed after them: a texture must not outlive
    // its renderer.
    Renderer m_renderer;
    std::unordered_map<const Texture*, Upload> m_uploads;
    std::vector<SDL_Vertex> m_batch;
};

} // namespace

std::unique_ptr<IPresenter> MakeGpuPresenter(SDL_Window& window) {
    Renderer renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED));
    // This blend mode serves patches without a texture; the others use the one set on their
    // texture. A renderer that refuses it gives null, and the caller can choose another presenter.
    if (!renderer || SDL_SetRenderDrawBlendMode(renderer.get(), PremultipliedBlending()) != 0)
        return nullptr;
    return std::make_unique<GpuPresenter>(std::move(renderer));
}

} // namespace sorrelwick
