#pragma once

#include "kernel/util/LenientAction.h"
#include "platform/math/Vector.h"

#include <string>
#include <string_view>

namespace sorrelwick {

enum class InputUIEventType { Click, Scroll, PressDown, PressUp, LongPress, BeginDrag, Drag, EndDrag };

/// Something the player did, as `InputManager` hands it out. It lives for one dispatch.
class IInputEventBase {
public:
    virtual ~IInputEventBase() = default;

    /// What listeners are registered under. Computed once.
    const std::string& EventKey() const;
    void SetEventKey(std::string key) { m_eventKey = std::move(key); }
    virtual void Reset() { m_eventKey.clear(); }

    /// The record as JSON, and back.
    virtual std::string Serialize() const;
    virtual void Analysis(std::string_view json);

    float m_t = 0;

protected:
    /// The name of the record's class.
    virtual std::string MakeEventKey() const;

private:
    mutable std::string m_eventKey;
};

/// Base of the events that come from no control.
class IInputOperationEventBase : public IInputEventBase {};

/// The event of a control: whose it is, which control, and the text that it was registered with.
class InputUIEventBase : public IInputEventBase {
public:
    /// "ShopWindow@0.Btn_Buy.1.Click"
    static std::string GetEventKey(std::string_view uiName, std::string_view componentName,
                                   InputUIEventType type, std::string_view pram = {});

    std::string Serialize() const override;
    void Analysis(std::string_view json) override;

    std::string m_name;
    std::string m_compName;
    InputUIEventType m_type = InputUIEventType::Click;
    std::string m_pram;

protected:
    std::string MakeEventKey() const override { return GetEventKey(m_name, m_compName, m_type, m_pram); }
};

/// What a drag event adds, in screen units.
class InputUIDragEventBase : public InputUIEventBase {
public:
    std::string Serialize() const override;
    void Analysis(std::string_view json) override;

    Vector2 m_dragPosition;
    Vector2 m_delta;
};

/// An event that is always registered under the same type.
template <InputUIEventType Type, class Base = InputUIEventBase>
class InputUIEventOf : public Base {
public:
    explicit InputUIEventOf(std::string uiName = {}, std::string componentName = {}, std::string pram = {}) {
        this->m_name = std::move(uiName);
        this->m_compName = std::move(componentName);
        this->m_type = Type;
        this->m_pram = std::move(pram);
    }

    static std::string GetEventKey(std::string_view uiName, std::string_view componentName,
                                   std::string_view pram = {}) {
        return Base::GetEventKey(uiName, componentName, Type, pram);
    }
};

class InputUIOnClickEvent final : public InputUIEventOf<InputUIEventType::Click> {
    using InputUIEventOf::InputUIEventOf;
};

/// Every stage of the press arrives under the "LongPress" key; `m_type` tells them apart.
class InputUILongPressEvent final : public InputUIEventOf<InputUIEventType::LongPress> {
    using InputUIEventOf::InputUIEventOf;
};

class InputUIOnBeginDragEvent final
    : public InputUIEventOf<InputUIEventType::BeginDrag, InputUIDragEventBase> {
    using InputUIEventOf::InputUIEventOf;
};

class InputUIOnDragEvent final : public InputUIEventOf<InputUIEventType::Drag, InputUIDragEventBase> {
public:
    InputUIOnDragEvent() = default;
    InputUIOnDragEvent(std::string uiName, std::string componentName, Vector2 dragPosition)
        : InputUIEventOf(std::move(uiName), std::move(componentName)) {
        m_dragPosition = dragPosition;
    }
};

class InputUIOnEndDragEvent final : public InputUIEventOf<InputUIEventType::EndDrag, InputUIDragEventBase> {
    using InputUIEventOf::InputUIEventOf;
};

class InputUIOnScrollEvent final : public InputUIEventOf<InputUIEventType::Scroll> {
public:
    InputUIOnScrollEvent() = default;
    InputUIOnScrollEvent(std::string uiName, std::string componentName, Vector2 position)
        : InputUIEventOf(std::move(uiName), std::move(componentName)), m_pos(position) {}

    std::string Serialize() const override;
    void Analysis(std::string_view json) override;

    Vector2 m_pos;
};

class InputUIOnMouseEvent final : public InputUIEventBase {
public:
    explicit InputUIOnMouseEvent(bool isDown = false) : m_isDown(isDown) { m_type = TypeOf(isDown); }

    static std::string GetEventKey(std::string_view uiName, std::string_view componentName, bool isDown,
                                   std::string_view pram = {}) {
        return InputUIEventBase::GetEventKey(uiName, componentName, TypeOf(isDown), pram);
    }

    std::string Serialize() const override;
    void Analysis(std::string_view json) override;

    bool m_isDown;

private:
    static InputUIEventType TypeOf(bool isDown) {
        return isDown ? InputUIEventType::PressDown : InputUIEventType::PressUp;
    }
};

/// Takes the event, or nothing.
template <class Event>
using InputEventHandle = LenientAction<const Event&>;
using ClickHandler = InputEventHandle<InputUIOnClickEvent>;
/// Is given the event's key and the event.
using InputEventCallBack = ActionOf<const std::string&, const IInputEventBase&>;

} // namespace sorrelwick
