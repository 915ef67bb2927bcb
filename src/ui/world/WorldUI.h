#pragma once

#include "ui/world/WorldUIBinding.h"

namespace sorrelwick {

/// Keeps a UI element over a point of the world, late in each frame in which that point is in view.
///
/// Template keys: `targetUI`, `camera`, `worldOffset`, `uiOffset`.
class WorldUI : public Component {
public:
    /// It takes effect with the next change of another setting.
    void SetWorldCamera(Camera* camera) { m_worldCamera = camera; }
    void SetTargetUI(SceneObject* element) { Rebind(m_targetUI, element); }
    /// Added to the point before it is projected.
    void SetWorldOffset(Vector3 offset) { Rebind(m_worldOffset, offset); }
    /// Added to the element's position afterwards.
    void SetUIOffset(Vector3 offset) { Rebind(m_uiOffset, offset); }

    Camera* WorldCamera() const { return m_worldCamera.Get(); }
    SceneObject* TargetUI() const { return m_targetUI.Get(); }
    Vector3 WorldOffset() const { return m_worldOffset; }
    Vector3 UIOffset() const { return m_uiOffset; }
    /// How far ahead of the camera the point was when it was last looked for.
    float ZPos() const { return m_viewPos.z; }

    /// A fifth of the screen beyond each edge still counts. While the camera's object is inactive, this moves
    /// the element to the world's origin and tells whether it had to.
    bool IsWorldPositionInView(Vector3 position);
    void UpdateBinding();
    /// Has the element placed once more, in view or not.
    void SetDirty();
    virtual void ClearResetOnDespawn();

    void Configure(const Properties& properties) override;

protected:
    virtual void OnWorldUIBinding() {}
    virtual bool IsNeedUpdate() { return false; }

    template <class T>
    void Rebind(T& setting, std::type_identity_t<T> value) {
        setting = std::move(value);
        UpdateBinding();
    }

    std::optional<WorldUIBinding> m_binding;

private:
    void Awake() override { UpdateBinding(); }
    void LateUpdate() override;

    Ref<Camera> m_worldCamera;
    Ref<SceneObject> m_targetUI;
    Vector3 m_worldOffset;
    Vector3 m_uiOffset;
    Vector3 m_viewPos;
};

/// Follows a fixed point.
///
/// Template keys: those of `WorldUI`, and `follow`.
class WorldUIBindPos final : public WorldUI {
public:
    Vector3 FollowPosition() const { return m_followPosition; }
    void SetFollowPosition(Vector3 position) { Rebind(m_followPosition, position); }

    void Configure(const Properties& properties) override;

private:
    void OnWorldUIBinding() override;
    bool IsNeedUpdate() override { return IsWorldPositionInView(m_followPosition); }

    Vector3 m_followPosition;
};

/// Follows an object. It projects with the camera that it had when it was first bound.
///
/// Template keys: those of `WorldUI`, `follow`, and `edge` with the keys `min` and `max`.
class WorldUIBindTransform final : public WorldUI {
public:
    SceneObject* FollowTransform() const { return m_followObject.Get(); }
    void SetFollowTransform(SceneObject* object) { Rebind(m_followObject, object); }
    void SetEdge(std::optional<WorldUIBinding::Edge> edge) { Rebind(m_edge, edge); }

    void ClearResetOnDespawn() override;
    void Configure(const Properties& properties) override;

private:
    void OnWorldUIBinding() override;
    bool IsNeedUpdate() override;

    Ref<SceneObject> m_followObject;
    std::optional<WorldUIBinding::Edge> m_edge;
};

} // namespace sorrelwick
