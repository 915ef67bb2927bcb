/*
 * Moves a bar towards the scene manager's loading progress on fixed updates, with scene activation
 * held back since OnOpen. Once the bar shows 100 percent, LoadingFinished releases the scene. The
 * update handler is attached in OnOpen and must be removed in OnClose, or it would go on stepping
 * a closed window.
 */
#include "app/windows/SceneLoadingWindow.h"

#include "app/AppBoot.h"
#include "kernel/singleton/UniUpdater.h"
#include "platform/widgets/Image.h"
#include "resources/Constant.h"
#include "resources/language/ILanguageManager.h"
#include "resources/scene/ISceneManager.h"

namespace sorrelwick {
namespace {

constexpr float SecondsForWholeBar = 1;
constexpr float CloseEnough = 0.01f;

} // namespace

void SceneLoadingWindow::SetBgImage(std::string_view name) {
    SetImageSpriteSync({GetImage("Img_bg")}, Constant::AssetPath::GetImageSprite(name));
}

std::shared_ptr<const Sprite> SceneLoadingWindow::GetBgImage() {
    return GetImage("Img_bg").GetSprite();
}

void SceneLoadingWindow::LoadingFinished() {
    AppBoot::Scene().AllowSceneActivation();
}

void SceneLoadingWindow::OnOpen() {
    m_shown = 0;
    SetSlider("Slider_percentage", 0);
    SetText("Txt_bottomLeft", "加载ing...");
    SetText("Txt_tips", AppBoot::Language().GetOneRandomTip());
    AppBoot::Updater().Uni_FixedUpdate += {this, &SceneLoadingWindow::StepProgress};
    AppBoot::Scene().StopAutoActiveScene();
}

void SceneLoadingWindow::OnClose() {
    AppBoot::Updater().Uni_FixedUpdate -= {this, &SceneLoadingWindow::StepProgress};
}

void SceneLoadingWindow::StepProgress(const UpdateEventArgs& step) {
    if (const float progress = AppBoot::Scene().GetLoadingProgress(); progress > m_shown) {
        // With a step of 0.02 s, 0.48 grows to 0.50 and 0.495 to 0.515. If the progress is 0.5,
        // both end at exactly 0.5, since a negative difference also passes the test below.
        m_shown += step.deltaTime / SecondsForWholeBar;
        if (progress - m_shown < CloseEnough)
            m_shown = progress;
    }
    SetSlider("Slider_percentage", m_shown);

    // The cast cuts off, so 0.999 shows as 99% and does not release the scene.
    const int percent = static_cast<int>(m_shown * 100);
    SetText("Txt_bottomRight", Format("{0}%", percent));
    if (percent >= 100)
        LoadingFinished();
}

} // namespace sorrelwick
