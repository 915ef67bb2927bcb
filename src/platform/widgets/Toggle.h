#pragma once

#include "platform/core/Signal.h"
#include "platform/widgets/Control.h"

namespace sorrelwick {

/// A switch that each click turns over.
///
/// Template keys: `isOn`; `on` and `off`, the nodes that are active in either state.
class Toggle final : public Control {
public:
    Toggle() : Control(PushFeedback) {}

    bool IsOn() const { return m_isOn; }
    void SetOn(bool isOn);

    /// For changes by the player and by code alike.
    Signal<bool> valueChanged;

    void Configure(const Properties& properties) override;

private:
    void OnPointerClick(const PointerEvent&) override;
    void ShowState();

    Ref<SceneObject> m_onMark;
    Ref<SceneObject> m_offMark;
    bool m_isOn = false;
};

} // namespace sorrelwick
