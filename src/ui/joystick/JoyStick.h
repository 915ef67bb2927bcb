#pragma once

#include "platform/input/PointerEvent.h"
#include "ui/element/UIBase.h"

namespace sorrelwick {

using UIJoyStickHandle = ActionOf<Vector3>;

/// What all the sticks share: a knob that a drag moves within a circle.
///
/// Template keys: `content`, the knob.
class JoyStick : public UIBase, public IDragHandler {
public:
    /// The knob's x and y as x and z, of length 1 at the rim.
    Vector3 GetDir() const;
    /// Lets go of the knob, and tells the listener zero.
    void ReHomePos();

    /// Is given the direction in every frame in which the knob is held off centre.
    UIJoyStickHandle onJoyStick;

    void Configure(const Properties& properties) override;

protected:
    /// Measures the stick. An override calls this first.
    virtual void MyStart();
    void OnBeginDrag(const PointerEvent&) override { m_canMove = true; }
    void OnDrag(const PointerEvent& pointer) override { PullKnob(pointer); }
    void OnEndDrag(const PointerEvent&) override { ReHomePos(); }

    /// True when the rim held the knob back.
    bool PullKnob(const PointerEvent& pointer);
    /// Without a word to the listener.
    void ReleaseKnob();
    Vector2 KnobPosition() const { return m_knob->Transform().AnchoredPosition(); }
    /// The circle that holds the knob.
    virtual const RectTransform& Background() const { return Transform(); }

    /// Factors from the pointer's movement to the knob's: by the UI's reference resolution, or by a screen
    /// 1920 wide.
    static Vector2 ReferenceConversion();
    static Vector2 BaseWidthConversion();
    virtual Vector2 Conversion() const { return {1, 1}; }

private:
    void Start() final { MyStart(); }
    void Update() final;

    Ref<SceneObject> m_knob;
    float m_radius = 0;
    bool m_canMove = true;
};

} // namespace sorrelwick
