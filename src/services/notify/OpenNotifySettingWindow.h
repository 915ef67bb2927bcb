#pragma once

#include "ui/window/UIAnimatedWindowBase.h"

namespace sorrelwick {

/// Invites the player to allow notifications in the system's settings.
class OpenNotifySettingWindow final : public UIAnimatedWindowBase {
private:
    void OnOpen() override;
    void GoToSettings();
};

} // namespace sorrelwick
