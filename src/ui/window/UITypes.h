#pragma once

#include "ui/window/UIParams.h"

namespace sorrelwick {

class UIWindowBase;

/// The layers, from the back to the front. Escape asks them from the front, and never asks `GameUI`.
enum class UIType { GameUI, Fixed, Normal, TopBar, PopUp };
inline constexpr std::size_t UITypeCount = 5;

enum class WindowStatus { Create, Open, Close, OpenAnim, CloseAnim, Hide };

enum class UIEvent {
    OnOpen,
    OnOpened, ///< after the window's `OnOpen`, but before its enter animation
    OnClose,  ///< at the end of a close, before the window's `OnClose`
    OnClosed,
    OnHide,
    OnShow,
    OnInit,
    OnDestroy,
    OnRefresh,
    OnStartEnterAnim,
    OnCompleteEnterAnim,
    OnStartExitAnim,
    OnCompleteExitAnim,
};

/// Ends an open or a close, or listens to a `UIEvent`.
using UICallBack = ActionOf<UIWindowBase&, const UIParams&>;
/// What a window's animation calls, once, when it has ended.
using UIAnimCallBack = Action;

} // namespace sorrelwick
