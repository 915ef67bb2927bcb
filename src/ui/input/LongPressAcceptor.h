#pragma once

#include "platform/core/Signal.h"
#include "platform/input/PointerEvent.h"
#include "platform/scene/Component.h"
#include "ui/input/InputEvents.h"

namespace sorrelwick {

/// Makes a graphic report the stages of a press: PressDown, LongPress if it is held, PressUp and Click.
///
/// Template key: `longPressTime`.
class LongPressAcceptor : public Component, public IPressHandler {
public:
    bool IsPress() const { return m_isPress; }
    /// Whether the press under way has become a long one.
    bool IsDispatch() const { return m_isDispatch; }
    /// The same, but still true while that press's Click is reported.
    bool IsClick() const { return m_isClick; }
    void ResetAcceptor();

    void Configure(const Properties& properties) override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;

    Signal<InputUIEventType> onLongPress;
    /// In seconds of scaled time.
    float longPressTime = 1;

private:
    void OnEnable() override { ResetAcceptor(); }
    void Update() override;

    float m_timer = 0;
    bool m_isPress = false;
    bool m_isDispatch = false;
    bool m_isClick = false;
};

} // namespace sorrelwick
