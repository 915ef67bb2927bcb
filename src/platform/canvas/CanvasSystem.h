#pragma once

#include "platform/canvas/CanvasElement.h"
#include "platform/core/RunState.h"

#include <optional>
#include <vector>

namespace sorrelwick {

/// A graphic that is on the screen, with what its ancestors hand down to it.
struct CanvasItem {
    Graphic* graphic;
    CanvasState state;
    /// Its place in the hierarchy.
    std::size_t sequence;
};

/// Knows the running canvases, and lists their graphics for both drawing and the hit test.
class CanvasSystem {
public:
    static CanvasSystem& Current() { return RunState::Get<CanvasSystem>(); }

    void Add(Canvas& canvas) { m_canvases.push_back(&canvas); }
    void Remove(Canvas& canvas) { std::erase(m_canvases, &canvas); }

    /// Back to front. Good until the scene changes.
    const std::vector<CanvasItem>& Items();
    /// For a display that has changed its size.
    void FitToScreen();

private:
    void Collect(const SceneObject& object, CanvasState state);
    void Sort();

    std::vector<Canvas*> m_canvases;
    std::vector<CanvasItem> m_items;
    std::optional<std::uint64_t> m_listedRevision;
    /// Those of the object being collected.
    std::vector<CanvasElement*> m_elements;
};

} // namespace sorrelwick
