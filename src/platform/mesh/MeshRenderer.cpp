/*
 * Turns the faces of a template into triangles, and keeps the list of enabled renderers that `All`
 * returns. The list lives in `RunState` and holds bare pointers, so `OnDisable` has to take out
 * what `OnEnable` put in before the renderer goes away.
 */
#include "platform/mesh/MeshRenderer.h"

#include "platform/core/RunState.h"
#include "platform/template/Properties.h"

namespace sorrelwick {
namespace {

struct RunningMeshes {
    std::vector<const MeshRenderer*> all;
};

std::vector<Vector3> ReadCorners(const Properties& face, const std::vector<Vector3>& vertices) {
    std::vector<Vector3> corners;
    for (const int index : face.Get<std::vector<int>>("corners")) {
        // Checked before the lookup below, which has no bounds check of its own.
        if (index < 0 || index >= std::ssize(vertices))
            face.Fail("there is no vertex " + std::to_string(index));
        corners.push_back(vertices[index]);
    }
    if (corners.size() < 3)
        face.Fail("a face has at least three corners");
    return corners;
}

} // namespace

const std::vector<const MeshRenderer*>& MeshRenderer::All() {
    return RunState::Get<RunningMeshes>().all;
}

void MeshRenderer::Configure(const Properties& properties) {
    const auto vertices = properties.Get<std::vector<Vector3>>("vertices");
    const auto faces = properties.Find("faces");
    if (!faces)
        return;
    for (const Properties& face : faces->Items()) {
        const std::vector<Vector3> corners = ReadCorners(face, vertices);
        const Color32 color = face.Get("color", Color::White()).ToColor32();
        // A fan from the first corner, so corners 0, 1, 2, 3 become (0, 1, 2) and (0, 2, 3). It
        // covers the face exactly only if the polygon is convex.
        for (std::size_t i = 2; i < corners.size(); ++i)
            triangles.push_back({{corners[0], corners[i - 1], corners[i]}, color});
    }
}

void MeshRenderer::OnEnable() {
    RunState::Get<RunningMeshes>().all.push_back(this);
}

void MeshRenderer::OnDisable() {
    std::erase(RunState::Get<RunningMeshes>().all, this);
}

} // namespace sorrelwick
