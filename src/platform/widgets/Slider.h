#pragma once

#include "platform/core/Signal.h"
#include "platform/widgets/Control.h"

namespace sorrelwick {

/// A value on a horizontal track. Without a handle it is a progress bar, which the player cannot move.
///
/// Template keys: `value`, `min` (0), `max` (1), `wholeNumbers`; `fill`, a node that is stretched from the
/// left of its parent to the value; `handle`, a node that is anchored at the value within its parent.
class Slider final : public Control, public IDragHandler {
public:
    Slider() : Control({}) {}

    float Value() const { return m_value; }
    /// Clamps the value to the range.
    void SetValue(float value);
    /// From 0 at the minimum to 1 at the maximum.
    float NormalizedValue() const { return m_max > m_min ? (m_value - m_min) / (m_max - m_min) : 0; }

    float MinValue() const { return m_min; }
    float MaxValue() const { return m_max; }
    void SetRange(float min, float max);

    /// For changes by the player, by code and by tweens alike.
    Signal<float> valueChanged;

    void Configure(const Properties& properties) override;

private:
    bool TakesDrags() const override { return m_handle && CanBeOperated(); }
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void ShowValue();

    Ref<SceneObject> m_fill;
    Ref<SceneObject> m_handle;
    float m_min = 0;
    float m_max = 1;
    float m_value = 0;
    bool m_hasWholeNumbers = false;
};

} // namespace sorrelwick
