/*
 * Applies one layer number to an object's whole subtree in a single walk.
 */
#include "kernel/util/ExpandMethod.h"

#include "platform/scene/SceneObject.h"

namespace sorrelwick {

void ExpandMethod::SetLayer(SceneObject& root, int layer) {
    root.ForEachInSubtree([layer](SceneObject& object) { object.SetLayer(layer); });
}

} // namespace sorrelwick
