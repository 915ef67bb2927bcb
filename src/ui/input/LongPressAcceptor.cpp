#include "ui/input/LongPressAcceptor.h"

#include "platform/loop/FrameTime.h"
#include "platform/template/Properties.h"

namespace sorrelwick {

void LongPressAcceptor::ResetAcceptor() {
    m_timer = 0;
    m_isPress = false;
    m_isDispatch = false;
}

void LongPressAcceptor::Configure(const Properties& properties) {
    properties.Read("longPressTime", longPressTime);
}

void LongPressAcceptor::OnPointerDown(const PointerEvent&) {
    m_isPress = true;
    m_isClick = false;
    onLongPress(InputUIEventType::PressDown);
}

void LongPressAcceptor::OnPointerUp(const PointerEvent&) {
    onLongPress(InputUIEventType::PressUp);
    ResetAcceptor();
}

void LongPressAcceptor::OnPointerClick(const PointerEvent&) {
    onLongPress(InputUIEventType::Click);
    m_isClick = false;
}

void LongPressAcceptor::Update() {
    if (!m_isPress || m_isDispatch)
        return;
    m_timer += FrameTime::Delta();
    if (m_timer > longPressTime) {
        m_isClick = true;
        m_isDispatch = true;
        onLongPress(InputUIEventType::LongPress);
    }
}

} // namespace sorrelwick
