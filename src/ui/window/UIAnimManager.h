#pragma once

#include "platform/scene/Component.h"
#include "ui/window/UITypes.h"

namespace sorrelwick {

/// Runs the enter and exit animations of windows, which go on while their window is inactive. A close does
/// not stop an enter animation; only the next open, or the window's destruction, does.
class UIAnimManager final : public Component {
public:
    void StartEnterAnim(UIWindowBase& ui, UICallBack callBack, UIParams objs);
    void StartExitAnim(UIWindowBase& ui, UICallBack callBack, UIParams objs);

    /// What the callback throws is logged.
    void EndEnterAnim(UIWindowBase& ui, const UICallBack& callBack, const UIParams& objs);
    void EndExitAnim(UIWindowBase& ui, const UICallBack& callBack, const UIParams& objs);

private:
    struct Direction;
    static const Direction Enter;
    static const Direction Exit;

    static void Begin(const Direction& direction, UIWindowBase& ui, UICallBack callBack, UIParams objs);
    static void End(const Direction& direction, UIWindowBase& ui, const UICallBack& callBack,
                    const UIParams& objs);
};

} // namespace sorrelwick
