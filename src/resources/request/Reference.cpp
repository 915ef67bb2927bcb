/*
 * Counts references, and lets scene objects share a single one, which UpdateRequires gives back
 * when the last of them is gone.
 */
#include "resources/request/Reference.h"

#include "platform/core/Console.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>

namespace sorrelwick::bundles {

void Reference::Release() {
    if (--m_refCount < 0)
        Console::Error("Release: " + m_name + " refCount < 0");
}

void Reference::Require(SceneObject& object) {
    // The caller's reference is swapped for the list's. From a count of 1, the first object takes
    // it to 0 and back to 1; a second caller makes it 2, and handing over brings it back to 1.
    if (!IsUnused())
        Release();
    if (!m_requires) {
        m_requires.emplace();
        Retain();
    }
    m_requires->emplace_back(object);
}

void Reference::Dequire(const SceneObject& object) {
    if (!m_requires)
        return;
    // One entry goes and the count stays as it is; UpdateRequires settles it once the list is
    // empty.
    if (const auto found = std::find(m_requires->begin(), m_requires->end(), &object);
        found != m_requires->end())
        m_requires->erase(found);
}

void Reference::UpdateRequires() {
    if (!m_requires)
        return;
    std::erase_if(*m_requires, [](const Ref<SceneObject>& object) { return !object; });
    if (m_requires->empty()) {
        m_requires.reset();
        Release();
    }
}

} // namespace sorrelwick::bundles
