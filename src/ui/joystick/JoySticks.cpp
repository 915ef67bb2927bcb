/*
 * Adapts the shared drag handling to three kinds of stick: one turns a pointer towards the knob,
 * one follows the finger, and one appears where the finger lands. Drags move the knob through
 * `PullKnob`. The end of a drag goes through `ReleaseKnob` where the listener is told nothing, or
 * through `ReHomePos` where it hears zero. Sticks placed by the finger count the screen point from
 * the screen's centre, then scale it.
 */
#include "ui/joystick/JoySticks.h"

#include "platform/display/Screen.h"
#include "platform/template/Properties.h"

#include <cmath>
#include <numbers>

namespace sorrelwick {

namespace {

/// Where the picture of a pointer points before it is turned, anticlockwise from the right.
constexpr float PointerRestDegrees = 40;

// On a 1920 by 1080 screen, (960, 540) becomes (0, 0) and (0, 0) becomes (-960, -540).
Vector2 FromScreenCentre(Vector2 screenPoint) {
    return screenPoint - Screen::Size() / 2;
}

} // namespace

void UIJoyStick_Ro::Configure(const Properties& properties) {
    UIJoyStickBase::Configure(properties);
    properties.Require("rotate", m_rotate);
    properties.Require("center", m_center);
}

void UIJoyStick_Ro::OnBeginDrag(const PointerEvent& pointer) {
    UIJoyStickBase::OnBeginDrag(pointer);
    m_center->SetActive(true);
}

void UIJoyStick_Ro::OnDrag(const PointerEvent& pointer) {
    PullKnob(pointer);
    const float degrees = std::atan2(KnobPosition().y, KnobPosition().x) * 180 / std::numbers::pi_v<float>;
    // A knob pulled straight up lies at 90 degrees, so the picture turns by 90 - 40 = 50.
    m_rotate->Transform().SetLocalEulerAngles({0, 0, degrees - PointerRestDegrees});
}

void UIJoyStick_Ro::OnEndDrag(const PointerEvent&) {
    ReleaseKnob();
    m_center->SetActive(false);
}

void UIJoyStick_BgMove::Configure(const Properties& properties) {
    JoyStick::Configure(properties);
    properties.Read("originalPos", m_originalPos);
}

void UIJoyStick_BgMove::OnDrag(const PointerEvent& pointer) {
    // `PullKnob` must run first, because the knob's new offset is subtracted below. With the
    // converted finger at x 300 and the knob held at 100, the stick moves to 200.
    if (PullKnob(pointer))
        Transform().SetLocalPosition(
            Vector3::From(FromScreenCentre(pointer.position) * Conversion() - KnobPosition()));
}

void UIJoyStick_BgMove::OnEndDrag(const PointerEvent&) {
    Transform().SetLocalPosition(m_originalPos);
    ReHomePos();
}

Vector3 UIJoyStick_hide::ScreenPosToUIPos(Vector2 screenPos) {
    return Vector3::From(FromScreenCentre(screenPos) * ReferenceConversion());
}

void UIJoyStick_hide::Configure(const Properties& properties) {
    JoyStick::Configure(properties);
    properties.Require("bg", m_bg);
    properties.Require("rocker", m_rocker);
}

void UIJoyStick_hide::MyStart() {
    JoyStick::MyStart();
    m_rocker->SetActive(false);
}

void UIJoyStick_hide::OnPointerDown(const PointerEvent& pointer) {
    m_rocker->SetActive(true);
    m_rocker->Transform().SetAnchoredPosition3D(ScreenPosToUIPos(pointer.position));
}

void UIJoyStick_hide::OnEndDrag(const PointerEvent&) {
    ReHomePos();
    m_rocker->SetActive(false);
}

} // namespace sorrelwick
