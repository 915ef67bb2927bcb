#include "platform/widgets/Control.h"

#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Graphic.h"
#include "platform/template/Properties.h"

namespace sorrelwick {

namespace {

/// Controls inside keep their own look.
void TintSubtree(SceneObject& object, Color tint) {
    if (auto* graphic = object.GetComponent<Graphic>())
        graphic->SetTint(tint);
    for (SceneObject* child : object.Children())
        if (!child->GetComponent<Control>())
            TintSubtree(*child, tint);
}

} // namespace

void Control::SetInteractable(bool isInteractable) {
    m_isInteractable = isInteractable;
    if (!isInteractable)
        SetPressed(false);
    Retint();
}

void Control::Configure(const Properties& properties) {
    properties.Read("interactable", m_isInteractable);
    if (!properties.Get("feedback", true))
        m_feedback = {};
    properties.Read("pressedScale", m_feedback.pressedScale);
    properties.Read("pressedTint", m_feedback.pressedTint);
    properties.Read("disabledTint", m_feedback.disabledTint);
    if (m_feedback.pressedScale <= 0)
        properties.Fail("\"pressedScale\" must be above 0");
}

bool Control::CanBeOperated() const {
    return IsActiveAndEnabled() && m_isInteractable && CanvasGroup::AllowsInteraction(Object());
}

void Control::SetPressed(bool isPressed) {
    if (isPressed == m_restingScale.has_value())
        return;
    const Vector3 scale = Transform().LocalScale();
    const float factor = m_feedback.pressedScale;
    if (isPressed) {
        m_restingScale = scale;
        Transform().SetLocalScale(scale * factor);
    } else {
        // An animation may have scaled the object meanwhile.
        Transform().SetLocalScale(scale == *m_restingScale * factor ? *m_restingScale : scale / factor);
        m_restingScale.reset();
    }
    Retint();
}

void Control::Retint() {
    const Color tint = !m_isInteractable ? m_feedback.disabledTint
                       : m_restingScale  ? m_feedback.pressedTint
                                         : Color::White();
    if (std::exchange(m_tint, tint) != tint)
        TintSubtree(Object(), tint);
}

} // namespace sorrelwick
