#pragma once

#include "platform/math/Rect.h"
#include "platform/scene/Component.h"

namespace sorrelwick {

class Canvas;
class Graphic;

/// What an object hands down to everything below it.
struct CanvasState {
    const Canvas* root = nullptr;
    const Canvas* nearest = nullptr;
    /// The canvas whose sorting layer and order apply.
    const Canvas* sorter = nullptr;
    /// In screen pixels.
    Rect clip;
    float alpha = 1;
    bool blocksRaycasts = true;
};

/// Base of the components that decide what a canvas shows.
class CanvasElement : public Component {
protected:
    /// Sets a field, and has the screen redrawn if that changed it.
    template <class T>
    bool Change(T& field, const T& value) {
        if (field == value)
            return false;
        field = value;
        MarkChanged();
        return true;
    }
    static void MarkChanged();

private:
    friend class CanvasSystem;

    /// Alters the state of this object and of everything below it.
    virtual void Affect(CanvasState&) const {}
    virtual const Canvas* AsCanvas() const { return nullptr; }
    virtual Graphic* AsGraphic() { return nullptr; }
};

} // namespace sorrelwick
