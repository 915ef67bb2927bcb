#pragma once

#include "ui/guide/GuideSystemBase.h"

namespace sorrelwick {

class Camera;
struct Vector3;

/// The novice guide: the functions that the rows of the guide table may name. Nothing in the game starts it;
/// `GuideSystem::Instance().Start(0)` would.
class GuideSystem final : public GuideSystemBase {
public:
    static GuideSystem& Instance();
    static void SetInstance(std::unique_ptr<GuideSystem> instance);

    GuideSystem();

    /// The point under the UI camera that lies where the scene camera shows a point of the scene.
    static Vector3 ScenePosition2UIPosition(const Camera& sceneCamera, const Camera& uiCamera,
                                            Vector3 posInScene);
};

} // namespace sorrelwick
