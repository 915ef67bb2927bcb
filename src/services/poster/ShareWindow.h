#pragma once

#include "platform/loop/Routine.h"
#include "ui/window/UIAnimatedWindowBase.h"

namespace sorrelwick {

class FloatingText;
class Sprite;
struct ScreenshotArea;

/// The invitation poster, with the player's name, invite code and QR code, to be shared or saved as a
/// picture.
class ShareWindow final : public UIAnimatedWindowBase {
public:
    void CloseSelfWinodw();
    bool OnEscapeActive() override;

    const std::shared_ptr<const Sprite>& ICON() const { return m_icon; }

private:
    void OnInit() override;
    void OnOpen() override;
    bool Escape2CloseWindow() const override { return true; }

    void ResetValues();
    void On_Btn_Share_Clicked(const InputUIOnClickEvent& click);
    void On_Btn_Save_Clicked(const InputUIOnClickEvent& click);
    void ReportSave(bool isSaved);
    /// Clears the poster of what covers it, and says where it lies.
    ScreenshotArea PrepareCapture();

    std::shared_ptr<const Sprite> m_icon;
    Ref<FloatingText> m_saveMessage;
    RoutineId m_avatarLoad{};
    bool m_isClosing = false;
};

} // namespace sorrelwick
