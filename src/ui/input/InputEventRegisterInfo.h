#pragma once

#include "ui/input/InputManager.h"

namespace sorrelwick {

/// Ties a handler to an event key from `AddListener` until `RemoveListener` or its own end.
class InputEventRegisterInfo {
public:
    explicit InputEventRegisterInfo(std::string key) : eventKey(std::move(key)) {}
    InputEventRegisterInfo(const InputEventRegisterInfo&) = delete;
    InputEventRegisterInfo& operator=(const InputEventRegisterInfo&) = delete;
    virtual ~InputEventRegisterInfo() = default;

    virtual void AddListener() = 0;
    virtual void RemoveListener() = 0;

    const std::string eventKey;
};

using InputRegistration = std::unique_ptr<InputEventRegisterInfo>;

template <class Event>
class InputEventRegisterInfoOf final : public InputEventRegisterInfo {
public:
    /// `connectControl`, if there is one, is told when the control is to start and to stop dispatching.
    InputEventRegisterInfoOf(std::string key, InputEventHandle<Event> handler,
                             ActionOf<bool> connectControl = {})
        : InputEventRegisterInfo(std::move(key)), callBack(std::move(handler)),
          m_connectControl(std::move(connectControl)) {}
    ~InputEventRegisterInfoOf() override { RemoveListener(); }

    void AddListener() override {
        if (std::exchange(m_isActive, true))
            return;
        InputManager::AddListener<Event>(eventKey, callBack);
        m_connectControl(true);
    }

    void RemoveListener() override {
        if (!std::exchange(m_isActive, false))
            return;
        InputManager::RemoveListener<Event>(eventKey, callBack);
        m_connectControl(false);
    }

    const InputEventHandle<Event> callBack;

private:
    ActionOf<bool> m_connectControl;
    bool m_isActive = false;
};

} // namespace sorrelwick
