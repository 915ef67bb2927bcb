#pragma once

#include "ui/window/UIWindowBase.h"

namespace sorrelwick {

/// Asks for the player's consent; a refusal quits. It is opened with the action that follows an agreement,
/// which is also to close it.
class UserPrivacyAgreeWindow final : public UIWindowBase {
private:
    void OnOpen() override;
    void Agree();

    Action m_onAgree;
};

} // namespace sorrelwick
