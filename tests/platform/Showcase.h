#pragma once

#include "platform/scene/SceneObject.h"

namespace sorrelwick::test {

/// Puts up a screen with one of everything that a canvas can draw. Its sprites are made on the spot.
SceneObject& CreateShowcase();

} // namespace sorrelwick::test
