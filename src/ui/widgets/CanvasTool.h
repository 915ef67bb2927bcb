#pragma once

#include <string>

namespace sorrelwick {

class Image;
class SceneObject;

class CanvasTool {
public:
    /// Whether the pointer is over anything that takes presses.
    static bool IsHitUI();

    /// Loads a sprite of the folder "Temp", and shows it when it arrives.
    static void SetImageSprite(Image* image, const std::string& name, bool isNativeSize = false);
    /// Loads a picture that lies among the item templates, and gives it to the object's sprite renderer.
    static void SetSpriteRender(SceneObject& object, const std::string& name);
};

} // namespace sorrelwick
