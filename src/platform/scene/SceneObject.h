#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"

#include <string>
#include <string_view>
#include <vector>

namespace sorrelwick {

/// What `SceneObject::SetParent` preserves.
enum class Keep { LocalPose, WorldPose };

/// Which objects a search looks at.
enum class Search { ActiveOnly, IncludeInactive };

/// A named node of the scene graph, with a transform, children and components. The graph owns it; everyone
/// else holds a `Ref`. A plain pointer or reference to an object or component is good until the end of the
/// frame.
class SceneObject final : public Trackable {
public:
    /// Objects on this render layer are neither drawn nor hit.
    static constexpr int HiddenLayer = 9;

    /// A new active object, as the last child of `parent` and on its layer, or as a root of the active scene.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    /// The first active object of that name anywhere; "A/B" goes on to that object's child.
    static SceneObject* Find(std::string_view nameOrPath);

    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    /// The names from the root down, joined by "/".
    std::string Path() const;

    RectTransform& Transform() { return m_transform; }
    const RectTransform& Transform() const { return m_transform; }

    bool IsActiveSelf() const { return m_isActiveSelf; }
    bool IsActiveInHierarchy() const { return m_isActiveInHierarchy; }
    void SetActive(bool isActive);

    int Layer() const { return m_layer; }
    void SetLayer(int layer);

    /// The scene that the object's root belongs to; empty for one that survives scene changes.
    const std::string& SceneName() const;
    /// Makes the object's root outlive every scene.
    void SurviveSceneChanges();

    SceneObject* Parent() const { return m_parent; }
    /// Makes the object the last child of `parent`, or a root. Throws if that would close a circle.
    void SetParent(SceneObject* parent, Keep keep = Keep::LocalPose);
    /// True also for the object itself.
    bool IsInside(const SceneObject& ancestor) const;

    /// In drawing order. Walk a copy if the walk can add, move or remove children.
    const std::vector<SceneObject*>& Children() const { return m_children; }
    /// A child by name, or a deeper one by a path such as "Panel/Title"; inactive ones count.
    SceneObject* FindChild(std::string_view path) const;
    /// The first object of that name at any depth below; inactive ones count.
    SceneObject* FindDescendant(std::string_view name) const;

    /// Calls `visit` with the object and everything below it, parents first.
    template <class Visit>
    void ForEachInSubtree(Visit&& visit) {
        visit(*this);
        for (std::size_t i = 0; i < m_children.size(); ++i)
            m_children[i]->ForEachInSubtree(visit);
    }

    int SiblingIndex() const;
    /// An index out of range means the nearest end.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

    /// On an active object the component wakes before this returns.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        return static_cast<T&>(AddComponent(std::unique_ptr<Component>(new T(std::forward<Args>(args)...))));
    }
    Component& AddComponent(std::unique_ptr<Component> component);

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    /// The first component that is a T, which may also be an interface; null when there is none.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : m_components)
            if (auto* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }

    /// Like `GetComponent`, but a missing one throws an error that names the object.
    template <class T>
    T& RequireComponent() const {
        if (T* component = GetComponent<T>())
            return *component;
        ThrowMissingComponent(typeid(T));
    }

    template <class T>
    T& GetOrAddComponent() {
        T* component = GetComponent<T>();
        return component ? *component : AddComponent<T>();
    }

    /// Looks at the object itself, then at its ancestors.
    template <class T>
    T* GetComponentInParents() const {
        T* component = GetComponent<T>();
        return component || !m_parent ? component : m_parent->GetComponentInParents<T>();
    }

    /// Looks at the object itself, then at everything below it.
    template <class T>
    T* GetComponentInChildren(Search search = Search::ActiveOnly) const {
        T* component = GetComponent<T>();
        for (auto child = m_children.begin(); !component && child != m_children.end(); ++child)
            if ((*child)->IsIn(search))
                component = (*child)->GetComponentInChildren<T>(search);
        return component;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        std::vector<T*> found;
        Collect(found, search);
        return found;
    }

    /// Removes the object and everything below it at the end of the frame.
    void Destroy();
    /// Removes them now. Their memory lasts to the end of the frame, so a component may do this to its own
    /// object.
    void DestroyImmediate();

private:
    friend class Component;
    friend class SceneGraph;

    explicit SceneObject(std::string name) : m_name(std::move(name)) {}
    ~SceneObject() = default;

    template <class T>
    void Collect(std::vector<T*>& found, Search search) const {
        for (const auto& component : m_components)
            if (auto* match = dynamic_cast<T*>(component.get()))
                found.push_back(match);
        for (const SceneObject* child : m_children)
            if (child->IsIn(search))
                child->Collect(found, search);
    }

    bool IsIn(Search search) const { return m_isActiveSelf || search == Search::IncludeInactive; }
    [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;
    std::vector<SceneObject*>& Siblings() const;
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);

    std::string m_name;
    std::string m_sceneName;
    SceneObject* m_parent = nullptr;
    std::vector<SceneObject*> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    RectTransform m_transform{*this};
    int m_layer = 0;
    bool m_isActiveSelf = true;
    bool m_isActiveInHierarchy = true;
    bool m_isDying = false;
};

} // namespace sorrelwick
