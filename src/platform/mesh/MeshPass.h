#pragma once

#include "platform/core/RunState.h"
#include "platform/mesh/MeshRasterizer.h"

#include <map>

namespace sorrelwick {

class Camera;

/// Draws the meshes into the cameras' target textures. The compositor runs it ahead of the canvases, which
/// may show those textures.
class MeshPass {
public:
    static MeshPass& Current() { return RunState::Get<MeshPass>(); }

    /// Of the cameras that share a texture, the one of greatest depth has the last word. A texture whose
    /// picture would stay the same is left alone.
    void Run();

private:
    struct Picture {
        Pixel background = 0;
        std::vector<ProjectedTriangle> triangles;

        bool operator==(const Picture&) const = default;
    };

    void Draw(const Camera& camera);

    std::map<std::weak_ptr<Texture>, Picture, std::owner_less<>> m_drawn;
    Picture m_next;
    MeshRasterizer m_rasterizer;
};

} // namespace sorrelwick
