#pragma once

#include "ui/window/UIWindowBase.h"

namespace sorrelwick {

class Sprite;
struct UpdateEventArgs;

/// Shows a scene's load with a tip, and holds the scene back until the bar is full. Whoever opened it closes
/// it.
class SceneLoadingWindow final : public UIWindowBase {
public:
    /// Takes a sprite's name, such as "ui/background".
    void SetBgImage(std::string_view name);
    std::shared_ptr<const Sprite> GetBgImage();

    /// Lets the waiting scene become active.
    void LoadingFinished();

private:
    /// It fills the screen, notch and all.
    void OnInit() override {}
    void OnOpen() override;
    void OnClose() override;
    void StepProgress(const UpdateEventArgs& step);

    float m_shown = 0;
};

} // namespace sorrelwick
