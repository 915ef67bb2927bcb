#pragma once

namespace sorrelwick {

class SceneObject;

namespace ExpandMethod {

/// Puts the object and everything below it on a render layer.
void SetLayer(SceneObject& root, int layer);

} // namespace ExpandMethod

} // namespace sorrelwick
