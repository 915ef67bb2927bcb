/*
 * Holds a switch's state and shows it by activating one of two optional marks; clicks and code
 * alike change it through `SetOn`.
 */
#include "platform/widgets/Toggle.h"

#include "platform/template/Properties.h"

namespace sorrelwick {

void Toggle::SetOn(bool isOn) {
    // Stores before it compares, so listeners already read the new state, and setting the same
    // state again raises nothing.
    if (std::exchange(m_isOn, isOn) == isOn)
        return;
    ShowState();
    valueChanged.RaiseGuarded(isOn);
}

void Toggle::Configure(const Properties& properties) {
    Control::Configure(properties);
    properties.Read("isOn", m_isOn);
    properties.Read("on", m_onMark);
    properties.Read("off", m_offMark);
    // Bypasses `SetOn`, so a state read from a template raises no `valueChanged`.
    ShowState();
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (CanBeOperated())
        SetOn(!m_isOn);
}

void Toggle::ShowState() {
    if (m_onMark)
        m_onMark->SetActive(m_isOn);
    if (m_offMark)
        m_offMark->SetActive(!m_isOn);
}

} // namespace sorrelwick
