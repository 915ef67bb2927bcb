#include "ui/joystick/JoyStick.h"

#include "kernel/log/Log.h"
#include "platform/canvas/CanvasScaler.h"
#include "platform/display/Screen.h"
#include "platform/template/Properties.h"
#include "ui/window/UIManager.h"

#include <algorithm>

namespace sorrelwick {

Vector3 JoyStick::GetDir() const {
    return m_radius > 0 ? Vector3{KnobPosition().x, 0, KnobPosition().y} / m_radius : Vector3{};
}

void JoyStick::ReHomePos() {
    ReleaseKnob();
    onJoyStick({});
}

void JoyStick::Configure(const Properties& properties) {
    UIBase::Configure(properties);
    properties.Require("content", m_knob);
}

void JoyStick::MyStart() {
    m_radius = std::max(0.f, (Background().Size().x - m_knob->Transform().Size().x) / 2);
}

bool JoyStick::PullKnob(const PointerEvent& pointer) {
    const Vector2 wanted = KnobPosition() + pointer.delta * Conversion();
    const bool isBeyondRim = wanted.Length() > m_radius;
    m_knob->Transform().SetAnchoredPosition3D(
        Vector3::From(isBeyondRim ? wanted.Normalized() * m_radius : wanted));
    return isBeyondRim;
}

void JoyStick::ReleaseKnob() {
    m_canMove = false;
    m_knob->Transform().SetAnchoredPosition3D({});
}

Vector2 JoyStick::ReferenceConversion() {
    const Vector2 reference = UIManager::UIManagerGo().RequireComponent<CanvasScaler>().ReferenceResolution();
    return {reference.x / Screen::Width(), reference.y / Screen::Height()};
}

Vector2 JoyStick::BaseWidthConversion() {
    constexpr float Scale = 1920.f / Screen::Width();
    return {Scale, Scale};
}

void JoyStick::Update() {
    try {
        if (const Vector3 direction = GetDir(); m_canMove && direction != Vector3{})
            onJoyStick(direction);
    } catch (const std::exception& failure) {
        Log::Error("{0}", failure.what());
    }
}

} // namespace sorrelwick
