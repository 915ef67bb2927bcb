/*
 * Publishes, under the names that guide rows use, the functions that count steps, move on to the
 * next guide and control the circle of the 3D mask. The constructor publishes them all and then
 * calls `Init`. The instance itself lives in `RunState`, where `SetInstance` puts it and
 * `Instance` finds it.
 */
#include "game/guide/GuideSystem.h"

#include "app/AppBoot.h"
#include "platform/render/Camera.h"
#include "services/analytics/IDataAnalyzeManager.h"
#include "ui/guide/Guide3DMaskWindow.h"
#include "ui/window/UIManager.h"

namespace sorrelwick {
namespace {

constexpr int CountedSteps = 4;
constexpr float CircleSeconds = 0.5f;

// The action holds its own copy of the event id, as it outlives the string built in the
// constructor's loop. The analytics service is looked up at each call, not when the function is
// published.
Action Counting(std::string eventId) {
    return [eventId] { AppBoot::DataAnalyze().CustomEventCount(eventId); };
}

void Set3DMask() {
    if (auto* mask = UIManager::GetUI<Guide3DMaskWindow>())
        mask->SetCircleTarget(Guide3DMaskWindow::GuideHand3dMaskType::Point2TopLeft, false, CircleSeconds);
}

void Clear3DMask() {
    if (auto* mask = UIManager::GetUI<Guide3DMaskWindow>())
        mask->ClearCircleTarget();
}

} // namespace

GuideSystem& GuideSystem::Instance() {
    return RunState::Get<GuideSystem>();
}

void GuideSystem::SetInstance(std::unique_ptr<GuideSystem> instance) {
    RunState::Install<GuideSystem>(std::move(instance));
}

GuideSystem::GuideSystem() {
    // Step 1 gets `StartStep1`, which counts `guide1_start`, and `EndStep1`, which counts
    // `guide1_end`; the last pair is that of step 4.
    for (int step = 1; step <= CountedSteps; ++step) {
        PublishFunction(Format("StartStep{0}", step), Counting(Format("guide{0}_start", step)));
        PublishFunction(Format("EndStep{0}", step), Counting(Format("guide{0}_end", step)));
    }
    PublishFunction("TempFinish", {this, &GuideSystem::NextGuide});
    PublishFunction("Set3DMask", &Set3DMask);
    PublishFunction("Clear3DMask", &Clear3DMask);
    // These names are published with an empty action.
    for (const char* idle : {"DisplayTarget", "FinishGuide", "OnGuideChessPos"})
        PublishFunction(idle, {});
    Init();
}

Vector3 GuideSystem::ScenePosition2UIPosition(const Camera& sceneCamera, const Camera& uiCamera,
                                              Vector3 posInScene) {
    // The two cameras share no world position for the same spot on screen, so the point passes
    // through viewport coordinates.
    return uiCamera.ViewportToWorldPoint(sceneCamera.WorldToViewportPoint(posInScene));
}

} // namespace sorrelwick
