/*
 * Composes canvases and overlays into a draw list, for the display or for a picture. NextFrame
 * runs the mesh pass first and composes only if the scene's revision is not the one last shown.
 * Snapshot fills a list of its own and rasterizes it, leaving the shown revision alone.
 */
#include "platform/canvas/Compositor.h"

#include "platform/canvas/Painter.h"
#include "platform/display/Screen.h"
#include "platform/mesh/MeshPass.h"
#include "platform/render/Camera.h"
#include "platform/render/Rasterizer.h"
#include "platform/scene/SceneGraph.h"

#include <cmath>

namespace sorrelwick {
namespace {

// The screen camera of least depth gives the colour, made opaque; without one it is black.
Color32 Background() {
    const Camera* lowest = nullptr;
    for (const Camera* camera : Camera::All())
        if (!camera->targetTexture && (!lowest || camera->depth < lowest->depth))
            lowest = camera;
    return (lowest ? lowest->ClearColor().WithAlpha(1) : Color::Black()).ToColor32();
}

} // namespace

void Compositor::RequestRedraw() {
    Current().m_shownRevision.reset();
}

const DrawList* Compositor::NextFrame() {
    MeshPass::Current().Run();
    // An empty optional equals no revision, which is how RequestRedraw forces a frame.
    if (m_shownRevision == SceneGraph::Current().Revision())
        return nullptr;
    CanvasSystem::Current().Items(); // May still move a canvas.
    // Taken after the canvases have settled, or their move would cause another frame.
    m_shownRevision = SceneGraph::Current().Revision();
    // A frame not yet final is composed again next time, even if the scene rests.
    if (!Compose(m_frame, Screen::PixelScale(), false))
        RequestRedraw();
    return &m_frame;
}

std::shared_ptr<Texture> Compositor::Snapshot(float scale) {
    MeshPass::Current().Run();
    DrawList list;
    Compose(list, scale, true);
    const PixelRect& bounds = list.Bounds();
    std::vector<Pixel> pixels(static_cast<std::size_t>(bounds.Width()) * bounds.Height());
    Rasterize(list, bounds, {pixels.data(), bounds.Width()});
    return std::make_shared<Texture>(bounds.Width(), bounds.Height(), std::move(pixels));
}

bool Compositor::Compose(DrawList& list, float scale, bool isStill) {
    const Vector2 size = Screen::Size() * scale;
    list.Reset(static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y)), scale,
               Background());

    Painter painter(list, isStill);
    for (const CanvasItem& item : CanvasSystem::Current().Items())
        Guarded([&] { painter.Paint(item); });

    for (const auto* overlay : {&drawNativeViews, &drawGui}) {
        // A clip left by the painter or the previous overlay would cut this one off.
        list.SetClip(list.Bounds());
        overlay->RaiseGuarded(list);
    }
    return painter.IsFinal();
}

} // namespace sorrelwick
