#pragma once

#include "ui/window/UIAnimatedWindowBase.h"

namespace sorrelwick {

/// The frame around a rank page. It may be opened with a title.
class WebBroserWindow final : public UIAnimatedWindowBase {
public:
    void OnCloseBtnClick();
    bool OnEscapeActive() override;

    /// What the page can ask for. Sharing only hides the page; a new name refreshes the player's rank.
    void OnClickShare() { ShareGame(); }
    void ShareGame();
    void OnChangeName();

private:
    void OnOpen() override;
    bool Escape2CloseWindow() const override { return true; }
};

} // namespace sorrelwick
