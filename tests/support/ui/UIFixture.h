#pragma once

#include "support/Player.h"
#include "support/resources/ContentFixture.h"
#include "ui/window/UIManager.h"
#include "ui/window/UIWindowBase.h"

namespace sorrelwick::test {

/// The real content under a running window manager, without the game. Every packed window is found by its
/// name, whichever group it lies in; register its class in `RegisterTypes`.
///
///     Open<ShopWindow>({300});
///     player.Screenshot("shop");
///     player.Tap("ShopWindow/Btn_Buy");
class UIFixture : public ContentFixture {
public:
    /// Opens a window, and waits until its animations have ended and Escape works. Throws if it does not
    /// open.
    UIWindowBase& Open(const std::string& name, const UIParams& objs = {});
    template <class Window>
    Window& Open(const UIParams& objs = {}) {
        return dynamic_cast<Window&>(Open(TypeName<Window>(), objs));
    }

    Player player{*this};

protected:
    void OnRunStarted() override;
};

} // namespace sorrelwick::test
