#pragma once

#include "platform/core/Signal.h"
#include "platform/widgets/Control.h"

namespace sorrelwick {

/// Makes the graphics on and below its object a button.
class Button : public Control {
public:
    Button() : Control(PushFeedback) {}

    Signal<> clicked;

private:
    void OnPointerClick(const PointerEvent&) override {
        if (CanBeOperated())
            clicked.RaiseGuarded();
    }
};

} // namespace sorrelwick
