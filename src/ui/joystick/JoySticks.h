#pragma once

#include "ui/joystick/JoyStick.h"

namespace sorrelwick {

/// A fixed stick. Its release is not reported.
class UIJoyStick final : public JoyStick {
    Vector2 Conversion() const override { return ReferenceConversion(); }
    void OnEndDrag(const PointerEvent&) override { ReleaseKnob(); }
};

/// A fixed stick to derive from, whose knob moves by screen units. Its release is reported as zero.
class UIJoyStickBase : public JoyStick {};

/// A fixed stick with a pointer that turns towards the knob. Its release is not reported.
///
/// Template keys: `content`, `rotate` (the pointer, drawn 40 degrees above the right) and `center`, which is
/// shown during a drag.
class UIJoyStick_Ro final : public UIJoyStickBase {
public:
    void Configure(const Properties& properties) override;

private:
    Vector2 Conversion() const override { return BaseWidthConversion(); }
    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override;

    Ref<SceneObject> m_rotate;
    Ref<SceneObject> m_center;
};

/// A stick that goes after the finger when it is pulled beyond its rim. Its release is reported as zero.
///
/// Template keys: `content`, and `originalPos`, the local position to which it then returns.
class UIJoyStick_BgMove final : public JoyStick {
public:
    void Configure(const Properties& properties) override;

private:
    Vector2 Conversion() const override { return BaseWidthConversion(); }
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override;

    Vector3 m_originalPos{-725.5f, -285.5f, 0};
};

/// An area in which a stick appears under the finger. Its release is reported as zero.
///
/// Template keys: `content`, `bg` (the circle) and `rocker` (the whole stick).
class UIJoyStick_hide final : public JoyStick, public IPressHandler {
public:
    /// From the centre of the reference screen.
    static Vector3 ScreenPosToUIPos(Vector2 screenPos);

    void Configure(const Properties& properties) override;

private:
    void MyStart() override;
    const RectTransform& Background() const override { return m_bg->Transform(); }
    Vector2 Conversion() const override { return ReferenceConversion(); }
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override;

    Ref<SceneObject> m_bg;
    Ref<SceneObject> m_rocker;
};

} // namespace sorrelwick
