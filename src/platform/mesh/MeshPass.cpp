/*
 * Draws meshes on the CPU. For a camera that is due, the triangles are moved into view space, cut
 * at the near and far planes, projected to pixels and gathered in `m_next`. Only when that picture
 * differs from the one stored for the texture does the rasterizer run.
 */
#include "platform/mesh/MeshPass.h"

#include "platform/mesh/MeshRenderer.h"
#include "platform/render/Camera.h"
#include "platform/render/PixelMath.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>

namespace sorrelwick {
namespace {

/// A perspective cannot show what touches the eye.
constexpr float NearestInPerspective = 0.001f;

/// A triangle, which gains at most one corner from each of the two planes that cut it.
struct Polygon {
    std::array<Vector3, 5> corners;
    std::size_t count = 0;

    // Does not check for room: a triangle has three corners, four after the first cut and five
    // after the second.
    void Add(Vector3 corner) { corners[count++] = corner; }
};

/// The part beyond the plane at that distance when `side` is 1, and the part before it when it is -1.
Polygon Cut(const Polygon& polygon, float distance, float side) {
    // Each edge gives its start if that is kept, and the crossing point if its ends lie on
    // different sides. With z of 1, 3 and 3 and a near plane at 2, both crossings lie halfway and
    // four corners remain.
    Polygon kept;
    for (std::size_t i = 0; i < polygon.count; ++i) {
        const Vector3 from = polygon.corners[i], to = polygon.corners[(i + 1) % polygon.count];
        const auto isKept = [=](Vector3 corner) { return (corner.z - distance) * side >= 0; };
        if (isKept(from))
            kept.Add(from);
        // Ends on different sides differ in z, so the division is never by zero. The new corner
        // takes `distance` itself as z, free of rounding.
        if (isKept(from) != isKept(to))
            kept.Add(Vector3::From(Lerp(from, to, (distance - from.z) / (to.z - from.z)).XY(), distance));
    }
    return kept;
}

Vector3 Project(const Camera& camera, Vector3 inView) {
    const Vector2 half = camera.HalfExtentsAt(inView.z);
    const Vector2 pixel = Vector2{1 + inView.x / half.x, 1 - inView.y / half.y} * camera.PixelSize() / 2;
    // In perspective 1/z, not z, is linear across the picture. The minus sign keeps nearer
    // smaller: z of 1 gives -1, z of 2 gives -0.5.
    return Vector3::From(pixel, camera.orthographic ? inView.z : -1 / inView.z);
}

Affine ModelToView(const Camera& camera, const MeshRenderer& mesh) {
    // Far from the origin a float has few digits to spare, so the camera's position comes off first.
    Affine model = mesh.Transform().LocalToWorld();
    model.origin -= camera.Transform().Position();
    return Affine::Compose({}, camera.Transform().Rotation().Inverse(), Vector3::All(1)) * model;
}

void Project(const Camera& camera, const MeshRenderer& mesh, std::vector<ProjectedTriangle>& seen) {
    const Affine toView = ModelToView(camera, mesh);
    // Projection in perspective divides by z, so the near plane must stay above zero there. An
    // orthographic camera may keep any near plane.
    const float near =
        camera.orthographic ? camera.nearClipPlane : std::max(camera.nearClipPlane, NearestInPerspective);
    for (const MeshTriangle& triangle : mesh.triangles) {
        Polygon polygon;
        for (const Vector3 corner : triangle.corners)
            polygon.Add(toView.MapPoint(corner));
        polygon = Cut(Cut(polygon, near, 1), camera.farClipPlane, -1);

        const auto corner = [&](std::size_t index) { return Project(camera, polygon.corners[index]); };
        // A fan around corner 0: five corners give three triangles, and a polygon that was cut
        // away gives none.
        for (std::size_t i = 2; i < polygon.count; ++i)
            seen.push_back({{corner(0), corner(i - 1), corner(i)}, detail::Premultiplied(triangle.color)});
    }
}

// Only a greater depth counts, so cameras of equal depth on one texture are all drawn, in list
// order.
bool IsOverdrawn(const Camera& camera) {
    return std::ranges::any_of(Camera::All(), [&](const Camera* other) {
        return other->targetTexture == camera.targetTexture && other->depth > camera.depth;
    });
}

} // namespace

void MeshPass::Run() {
    std::erase_if(m_drawn, [](const auto& entry) { return entry.first.expired(); });
    for (const Camera* camera : Camera::All())
        if (camera->targetTexture && !IsOverdrawn(*camera))
            Draw(*camera);
}

void MeshPass::Draw(const Camera& camera) {
    m_next.background = detail::Premultiplied(camera.ClearColor().ToColor32());
    m_next.triangles.clear();
    for (const MeshRenderer* mesh : MeshRenderer::All())
        if (camera.Sees(mesh->Object().Layer()))
            Project(camera, *mesh, m_next.triangles);

    // The `isNew` test matters because a fresh entry holds an empty picture, which could equal
    // `m_next` and leave a new texture unpainted.
    const auto [drawn, isNew] = m_drawn.try_emplace(camera.targetTexture);
    if (!isNew && drawn->second == m_next)
        return;
    m_rasterizer.Draw(m_next.triangles, m_next.background, *camera.targetTexture);
    // Stores the new picture and takes back the old one's storage for reuse, which is why `m_next`
    // is cleared before it is filled.
    std::swap(drawn->second, m_next);
}

} // namespace sorrelwick
