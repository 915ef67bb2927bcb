/*
 * Keeps a number within a range and shows it through the anchors of a fill and a handle. Presses
 * and drags, `SetRange()` and `Configure()` all end in `SetValue()`, which rounds, clamps, shows
 * and then signals.
 */
#include "platform/widgets/Slider.h"

#include "platform/canvas/ScreenSpace.h"
#include "platform/template/Properties.h"

#include <cmath>

namespace sorrelwick {

namespace {

void AnchorBetween(RectTransform& transform, float left, float right) {
    transform.SetAnchors({left, transform.AnchorMin().y}, {right, transform.AnchorMax().y});
}

} // namespace

void Slider::SetValue(float value) {
    // fmax also turns "not a number" into the minimum.
    value = std::fmin(std::fmax(m_hasWholeNumbers ? std::round(value) : value, m_min), m_max);
    const bool hasChanged = std::exchange(m_value, value) != value;
    // Needed even for an unchanged value, since `SetRange()` may have moved its share: 5 stands at
    // 0.5 in 0..10, but at 0.25 in 0..20.
    ShowValue();
    if (hasChanged)
        valueChanged.RaiseGuarded(value);
}

void Slider::SetRange(float min, float max) {
    m_min = min;
    m_max = std::fmax(min, max);
    SetValue(m_value);
}

void Slider::Configure(const Properties& properties) {
    Control::Configure(properties);
    properties.Read("fill", m_fill);
    properties.Read("handle", m_handle);
    properties.Read("wholeNumbers", m_hasWholeNumbers);
    // Goes straight into the field, because `SetValue()` would clamp it to the old range.
    // `SetRange()` then rounds and clamps it to the new one.
    properties.Read("value", m_value);
    SetRange(properties.Get("min", m_min), properties.Get("max", m_max));
}

void Slider::OnPointerDown(const PointerEvent& pointer) {
    Control::OnPointerDown(pointer);
    OnDrag(pointer);
}

void Slider::OnDrag(const PointerEvent& pointer) {
    if (!TakesDrags() || !m_handle->Parent())
        return;
    const RectTransform& track = m_handle->Parent()->Transform();
    // On a track from -100 that is 200 wide, a pointer at 50 gives 0.75, which is 7.5 in 0..10.
    if (const Rect area = track.LocalRect(); area.width > 0)
        SetValue(Lerp(m_min, m_max, (ScreenToLocalPoint(track, pointer.position).x - area.x) / area.width));
}

void Slider::ShowValue() {
    const float share = NormalizedValue();
    if (m_fill)
        AnchorBetween(m_fill->Transform(), 0, share);
    if (m_handle)
        AnchorBetween(m_handle->Transform(), share, share);
}

} // namespace sorrelwick
