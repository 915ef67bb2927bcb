#pragma once

#include "ui/window/UIAnimatedWindowBase.h"

namespace sorrelwick {

/// Offers a newer version of the app. It is opened with the title, the description, whether the update is
/// forced, and the action of the update button. A forced one cannot be closed.
class UpdateGameVersionWindow final : public UIAnimatedWindowBase {
private:
    void OnOpen() override;
    void OnUpdateClicked(const InputUIOnClickEvent& click);
    void OnDeclineClicked(const InputUIOnClickEvent& click);

    Action m_openUpdate;
};

} // namespace sorrelwick
