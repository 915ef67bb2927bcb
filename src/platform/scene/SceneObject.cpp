/*
 * Keeps the tree of objects, their activity and their lifetime consistent while hooks may change
 * any of it. An object is listed either among its parent's children or among the graph's roots,
 * and `Siblings` picks the list from `m_parent`. Activity is spread through the subtree first and
 * acted on by the components afterwards. Destruction retires components, then children, ends the
 * handles, unlinks the object and leaves its memory to the graph's sweep.
 */
#include "platform/scene/SceneObject.h"

#include "platform/core/TypeName.h"
#include "platform/scene/SceneGraph.h"

#include <algorithm>
#include <stdexcept>

namespace sorrelwick {
namespace {

/// Removes the first name from a path, and returns it.
std::string_view PopName(std::string_view& path) {
    // "A/B/C" yields "A" and leaves "B/C". Without a slash the whole text is the name, and the
    // `min` below keeps the removal within the text, leaving it empty.
    const std::string_view name = path.substr(0, path.find('/'));
    path.remove_prefix(std::min(path.size(), name.size() + 1));
    return name;
}

// Searches depth first and skips whatever lies below an inactive object. If an object has the
// right name but the rest of the path leads nowhere, the search goes on.
SceneObject* FindActive(const std::vector<SceneObject*>& objects, std::string_view name,
                        std::string_view below) {
    for (SceneObject* object : objects) {
        if (!object->IsActiveSelf())
            continue;
        if (object->Name() == name) {
            SceneObject* match = below.empty() ? object : object->FindChild(below);
            // `FindChild` also accepts inactive objects, so the end of the path has to be checked
            // separately.
            if (match && match->IsActiveInHierarchy())
                return match;
        }
        if (SceneObject* match = FindActive(object->Children(), name, below))
            return match;
    }
    return nullptr;
}

template <class Pointers, class Predicate>
auto* FirstWhere(const Pointers& pointers, Predicate matches) {
    const auto found = std::ranges::find_if(pointers, matches);
    // Dereferencing twice gives a plain pointer from both raw and owning pointers.
    return found == pointers.end() ? nullptr : &**found;
}

float Ratio(float value, float divisor) {
    // Under a parent scaled to zero no local scale can restore the world scale, so the value is
    // kept instead of dividing by zero.
    return divisor == 0 ? value : value / divisor;
}

} // namespace

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    SceneGraph& graph = SceneGraph::Current();
    // Starts as a root even when a parent is given; `SetParent` then moves it out of the roots and
    // adopts the parent's activity.
    SceneObject& object = *graph.m_roots.emplace_back(new SceneObject(std::move(name)));
    object.m_sceneName = graph.ActiveScene();
    if (parent) {
        object.m_layer = parent->m_layer;
        object.SetParent(parent);
    }
    return object;
}

SceneObject* SceneObject::Find(std::string_view nameOrPath) {
    const std::string_view name = PopName(nameOrPath);
    return FindActive(SceneGraph::Current().Roots(), name, nameOrPath);
}

std::string SceneObject::Path() const {
    return m_parent ? m_parent->Path() + "/" + m_name : m_name;
}

void SceneObject::SetActive(bool isActive) {
    // Keeps hooks that run during destruction from changing the activity of an object on its way
    // out.
    if (m_isDying)
        return;
    m_isActiveSelf = isActive;
    RefreshActivity();
}

void SceneObject::SetLayer(int layer) {
    if (std::exchange(m_layer, layer) != layer)
        SceneGraph::Current().MarkChanged();
}

const std::string& SceneObject::SceneName() const {
    return m_parent ? m_parent->SceneName() : m_sceneName;
}

void SceneObject::SurviveSceneChanges() {
    if (m_parent)
        m_parent->SurviveSceneChanges();
    m_sceneName.clear();
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    if (m_isDying)
        return;
    if (parent && parent->WatchLife().expired())
        throw std::logic_error(Path() + " cannot be put under the destroyed object " + parent->Name() + ".");
    if (parent && parent->IsInside(*this))
        throw std::logic_error(Path() + " cannot be put inside itself.");

    struct Pose {
        Vector3 position, scale;
        Quaternion rotation;
    };
    // Read while the old parent is still linked, since the world pose depends on it.
    const Pose pose = keep == Keep::WorldPose
                          ? Pose{m_transform.Position(), m_transform.WorldScale(), m_transform.Rotation()}
                          : Pose{};

    // Also needs the old parent: the object takes over its root's scene, so it stays in that scene
    // if it becomes a root itself.
    m_sceneName = SceneName();
    // Erases from the old list, while the same call after the assignment to `m_parent` reaches the
    // new one. Passing the present parent therefore moves the object to the end.
    std::erase(Siblings(), this);
    m_parent = parent;
    Siblings().push_back(this);
    m_transform.Invalidate();

    if (keep == Keep::WorldPose) {
        const Vector3 inherited = parent ? parent->Transform().WorldScale() : Vector3::All(1);
        m_transform.SetPosition(pose.position);
        m_transform.SetRotation(pose.rotation);
        // A world scale of 6 under a parent scaled by 2 becomes a local scale of 3.
        m_transform.SetLocalScale({Ratio(pose.scale.x, inherited.x), Ratio(pose.scale.y, inherited.y),
                                   Ratio(pose.scale.z, inherited.z)});
    }
    // Comes last so that the hooks it triggers see the new parent and the final pose.
    RefreshActivity();
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsInside(ancestor));
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    const std::string_view name = PopName(path);
    // Names may repeat: for "Panel/Title", a first "Panel" without a "Title" does not stop a
    // second one from being tried.
    for (SceneObject* child : m_children)
        if (child->m_name == name)
            if (SceneObject* match = path.empty() ? child : child->FindChild(path))
                return match;
    return nullptr;
}

SceneObject* SceneObject::FindDescendant(std::string_view name) const {
    // Depth first, so a match deep below the first child wins over the second child itself.
    for (SceneObject* child : m_children)
        if (SceneObject* match = child->m_name == name ? child : child->FindDescendant(name))
            return match;
    return nullptr;
}

int SceneObject::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (m_isDying)
        return;
    std::vector<SceneObject*>& siblings = Siblings();
    // The list holds at least this object, so the upper bound is never negative.
    // `SetAsLastSibling` passes the size and relies on being clamped to the last index.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (siblings[index] == this)
        return;
    std::erase(siblings, this);
    // The index counts positions after the removal: moving A to 2 in [A, B, C] leaves [B, C] and
    // then gives [B, C, A].
    siblings.insert(siblings.begin() + index, this);
    SceneGraph::Current().MarkChanged();
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
    if (m_isDying)
        throw std::logic_error("A component cannot be added to the destroyed object " + m_name + ".");
    Component& added = *m_components.emplace_back(std::move(component));
    // Must precede `CatchUp`, which treats a component without an object as absent and would not
    // wake it.
    added.m_object = this;
    added.CatchUp();
    return added;
}

void SceneObject::Destroy() {
    SceneGraph::Current().m_doomedObjects.emplace_back(this);
}

void SceneObject::DestroyImmediate() {
    // Set before any hook runs, so a hook that destroys the object again returns here at once.
    if (std::exchange(m_isDying, true))
        return;

    // The hooks may remove components and add or move children, so each step looks afresh for what is left.
    while (Component* component = FirstWhere(m_components, [](const auto& c) { return !c->m_isRetired; }))
        component->Retire();
    // Each destroyed child erases itself from the list. One whose own hook led here is already
    // dying, so it is passed over and unlinks itself later.
    while (SceneObject* child = FirstWhere(m_children, [](const auto& c) { return !c->m_isDying; }))
        child->DestroyImmediate();

    // Handles end only after all the hooks, so `OnDestroy` can still reach the other components
    // and this object.
    for (const auto& component : m_components)
        component->EndLife();
    EndLife();

    SceneGraph& graph = SceneGraph::Current();
    if (std::exchange(m_isActiveInHierarchy, false))
        graph.MarkChanged();
    // Needs `m_parent` to find the right list, so the link is cleared afterwards.
    std::erase(Siblings(), this);
    m_parent = nullptr;
    graph.m_deadObjects.push_back(this);
}

void SceneObject::ThrowMissingComponent(const std::type_info& type) const {
    throw std::logic_error(Path() + " has no " + TypeName(type) + ".");
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
    return m_parent ? m_parent->m_children : SceneGraph::Current().m_roots;
}

void SceneObject::RefreshActivity() {
    // All the flags change before any hook runs, so that every hook sees the whole subtree in its new state.
    std::vector<Component*> affected;
    SpreadActivity(affected);
    // A hook may destroy a component still waiting here. Its memory lasts until the sweep, and
    // `CatchUp` sees that it is retired.
    for (Component* component : affected)
        component->CatchUp();
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
    const bool isActive = m_isActiveSelf && (!m_parent || m_parent->m_isActiveInHierarchy);
    // An unchanged flag cannot affect the children, so the walk stops. Activating an object under
    // an inactive parent ends here, with only `m_isActiveSelf` changed.
    if (std::exchange(m_isActiveInHierarchy, isActive) == isActive)
        return;
    SceneGraph::Current().MarkChanged();
    // Added before the children's components, so parents get their hooks first.
    for (const auto& component : m_components)
        affected.push_back(component.get());
    for (SceneObject* child : m_children)
        child->SpreadActivity(affected);
}

} // namespace sorrelwick
