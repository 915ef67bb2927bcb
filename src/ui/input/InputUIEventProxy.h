#pragma once

#include "ui/input/IInputProxyBase.h"
#include "ui/input/InputEventRegisterInfo.h"

namespace sorrelwick {

class Button;
class DragAcceptor;
class LongPressAcceptor;
struct PointerEvent;

/// The three texts of a control's event key.
struct ControlKey {
    /// The event key of the element that the control belongs to.
    std::string uiName;
    std::string componentName;
    std::string parm;
};

/// Turns what controls do into events of `InputManager`. Windows use it through `UIBase`.
class InputUIEventProxy : public IInputProxyBase {
public:
    /// A control's registration, not yet active. Each one dispatches for itself, so two under the same key
    /// run both handlers twice.
    [[nodiscard]] static InputRegistration GetOnClickListener(Button& button, const ControlKey& key,
                                                              InputEventHandle<InputUIOnClickEvent> handler);
    [[nodiscard]] static InputRegistration
    GetLongPressListener(LongPressAcceptor& acceptor, const ControlKey& key,
                         InputEventHandle<InputUILongPressEvent> handler);
    [[nodiscard]] static InputRegistration
    GetOnBeginDragListener(DragAcceptor& acceptor, const ControlKey& key,
                           InputEventHandle<InputUIOnBeginDragEvent> handler);
    [[nodiscard]] static InputRegistration GetOnDragListener(DragAcceptor& acceptor, const ControlKey& key,
                                                             InputEventHandle<InputUIOnDragEvent> handler);
    [[nodiscard]] static InputRegistration
    GetOnEndDragListener(DragAcceptor& acceptor, const ControlKey& key,
                         InputEventHandle<InputUIOnEndDragEvent> handler);

    /// A registration for events that someone else dispatches, active at once.
    [[nodiscard]] static InputRegistration
    GetOnBeginDragListener(const ControlKey& key, InputEventHandle<InputUIOnBeginDragEvent> handler);
    [[nodiscard]] static InputRegistration GetOnDragListener(const ControlKey& key,
                                                             InputEventHandle<InputUIOnDragEvent> handler);
    [[nodiscard]] static InputRegistration
    GetOnEndDragListener(const ControlKey& key, InputEventHandle<InputUIOnEndDragEvent> handler);
    [[nodiscard]] static InputRegistration GetOnMouseListener(const ControlKey& key, bool isDown,
                                                              InputEventHandle<InputUIOnMouseEvent> handler);
    [[nodiscard]] static InputRegistration
    GetOnScrollListener(const ControlKey& key, InputEventHandle<InputUIOnScrollEvent> handler);

    static void DispatchOnClickEvent(const ControlKey& key);
    static void DispatchLongPressEvent(const ControlKey& key, InputUIEventType type);
    static void DispatchScrollEvent(const ControlKey& key, Vector2 position);
    static void DispatchBeginDragEvent(const ControlKey& key, const PointerEvent& pointer);
    static void DispatchDragEvent(const ControlKey& key, const PointerEvent& pointer);
    static void DispatchEndDragEvent(const ControlKey& key, const PointerEvent& pointer);
    static void DispatchMouseEvent(const ControlKey& key, bool isDown);

    static InputUIOnScrollEvent GetOnScrollEvent(const ControlKey& key, Vector2 position);
};

} // namespace sorrelwick
