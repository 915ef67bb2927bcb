#pragma once

#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"

namespace sorrelwick {

/// Puts a UI element where a scene camera shows a point of the world.
class WorldUIBinding {
public:
    enum class BindMode { None, Position, Transform };

    /// The limits of the element's anchored position.
    struct Edge {
        Vector2 min, max;

        void Configure(const Properties& properties);
    };

    /// Without an element, or an object to follow, nothing is moved any more.
    void Set(SceneObject* ui, Vector3 position, Vector3 uiOffset, Vector3 worldOffset);
    void Set(SceneObject* ui, SceneObject* worldObj, Vector3 uiOffset, Vector3 worldOffset,
             std::optional<Edge> edge);

    /// While the scene camera's object is inactive, the element waits at the world's origin.
    void Update();
    /// The offset is added after the edge has had its say. A point that has not moved leaves the element
    /// alone, unless the binding is dirty.
    void ScenePosition2UIPosition(const Camera& scene, const Camera& uiCamera, Vector3 posInScene,
                                  RectTransform& uiTarget, Vector3 offset = {});

    Vector3 WorldOffset() const { return m_worldOffset; }
    Vector3 UIOffset() const { return m_uiOffset; }
    void SetWorldOffset(Vector3 offset);
    void SetUIOffset(Vector3 offset);
    bool IsDirty() const { return m_isDirty; }
    void SetDirty() { m_isDirty = true; }

    Ref<Camera> sceneCamera;

private:
    void Bind(BindMode mode, SceneObject& ui, Vector3 uiOffset, Vector3 worldOffset);

    BindMode m_bindMode = BindMode::None;
    Ref<SceneObject> m_targetUI;
    Ref<SceneObject> m_targetObject;
    Vector3 m_targetPosition;
    Vector3 m_worldOffset;
    Vector3 m_uiOffset;
    std::optional<Edge> m_edge;
    Vector3 m_oldPos;
    bool m_isDirty = false;
};

} // namespace sorrelwick
