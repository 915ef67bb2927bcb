#pragma once

#include "platform/core/RunState.h"
#include "platform/core/Signal.h"
#include "platform/render/DrawList.h"

namespace sorrelwick {

/// Turns the canvases, and the overlays above them, into the draw list of a frame.
class Compositor {
public:
    static Compositor& Current() { return RunState::Get<Compositor>(); }

    /// Raised in this order whenever a frame is composed, for overlays to add themselves: first what a phone
    /// would show in a view of its own, such as a web page, then the debugging GUI.
    Signal<DrawList&> drawNativeViews;
    Signal<DrawList&> drawGui;
    /// For an overlay that would now look different.
    static void RequestRedraw();

    /// Composes the frame at the display's resolution; null when it would look like the last one.
    const DrawList* NextFrame();
    /// Draws the screen as it stands, at `scale` texels to each of its pixels.
    std::shared_ptr<Texture> Snapshot(float scale);

private:
    /// Whether everything was drawn at its best.
    bool Compose(DrawList& list, float scale, bool isStill);

    DrawList m_frame;
    std::optional<std::uint64_t> m_shownRevision;
};

} // namespace sorrelwick
