#pragma once

#include "platform/core/Delegate.h"

#include <any>
#include <vector>

namespace sorrelwick {

class SceneObject;

/// Told that an animation has ended, with the parameters it was set up with.
using AnimCallBack = ActionOf<const std::vector<std::any>&>;

namespace ExpandMethod {

/// Puts the object and everything below it on a render layer.
void SetLayer(SceneObject& root, int layer);

} // namespace ExpandMethod

} // namespace sorrelwick
