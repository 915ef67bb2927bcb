#pragma once

#include "platform/input/PointerEvent.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"

#include <optional>

namespace sorrelwick {

/// Base of the widgets that the player operates. One that is not interactable looks dull and still stops
/// presses; one that is not enabled looks as usual and lets them bubble up.
///
/// Template keys: `interactable`, `pressedScale`, `pressedTint`, `disabledTint`, and `"feedback": false` for
/// a control that never changes its look, such as a backdrop.
class Control : public Component, public IPressHandler {
public:
    bool IsInteractable() const { return m_isInteractable; }
    void SetInteractable(bool isInteractable);

    void Configure(const Properties& properties) override;

protected:
    /// The tints go to all the graphics on and below the object.
    struct Feedback {
        float pressedScale = 1;
        Color pressedTint = Color::White();
        Color disabledTint = Color::White();
    };
    static constexpr Color Dull{0.62f, 0.62f, 0.62f, 1};
    static constexpr Feedback PushFeedback{0.96f, {0.86f, 0.86f, 0.86f, 1}, Dull};

    explicit Control(Feedback feedback) : m_feedback(feedback) {}

    /// Running, interactable, and not in a group that forbids it.
    bool CanBeOperated() const;

    void OnEnable() override { Retint(); }
    void OnDisable() override { SetPressed(false); }
    void OnPointerDown(const PointerEvent&) override { SetPressed(CanBeOperated()); }
    void OnPointerUp(const PointerEvent&) override { SetPressed(false); }

private:
    void SetPressed(bool isPressed);
    void Retint();

    Feedback m_feedback;
    /// The scale before the press, while there is one.
    std::optional<Vector3> m_restingScale;
    Color m_tint = Color::White();
    bool m_isInteractable = true;
};

} // namespace sorrelwick
