#pragma once

#include "platform/core/Signal.h"
#include "platform/input/PointerEvent.h"
#include "platform/scene/Component.h"

namespace sorrelwick {

/// Makes a graphic report the drags that start on it.
class DragAcceptor : public Component, public IDragHandler {
public:
    void OnBeginDrag(const PointerEvent& pointer) override { onBeginDrag(pointer); }
    void OnDrag(const PointerEvent& pointer) override { onDrag(pointer); }
    void OnEndDrag(const PointerEvent& pointer) override { onEndDrag(pointer); }

    Signal<const PointerEvent&> onBeginDrag;
    Signal<const PointerEvent&> onDrag;
    Signal<const PointerEvent&> onEndDrag;
};

} // namespace sorrelwick
