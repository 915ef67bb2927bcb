#pragma once

#include "platform/math/Affine.h"
#include "platform/math/Rect.h"

#include <array>

namespace sorrelwick {

class SceneObject;

/// Where an object is and how large: a pose in 3D, and a rectangle laid out inside the parent's. y points up.
///
/// The anchors are two points of the parent's rectangle, from (0, 0) at its bottom left to (1, 1). The object
/// is as large as the area between them plus `SizeDelta`, and its pivot lies `AnchoredPosition` away from the
/// matching point of that area. A new object has no size and sits at its parent's centre.
class RectTransform {
public:
    RectTransform(const RectTransform&) = delete;
    RectTransform& operator=(const RectTransform&) = delete;

    SceneObject& Object() const { return m_object; }

    Vector2 AnchorMin() const { return m_anchorMin; }
    Vector2 AnchorMax() const { return m_anchorMax; }
    Vector2 Pivot() const { return m_pivot; }
    Vector2 SizeDelta() const { return m_sizeDelta; }
    Vector2 AnchoredPosition() const { return m_anchoredPosition.XY(); }
    Vector3 AnchoredPosition3D() const { return m_anchoredPosition; }
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 pivot) { Change(m_pivot, pivot); }
    void SetSizeDelta(Vector2 sizeDelta) { Change(m_sizeDelta, sizeDelta); }
    void SetAnchoredPosition(Vector2 position) {
        SetAnchoredPosition3D(Vector3::From(position, m_anchoredPosition.z));
    }
    void SetAnchoredPosition3D(Vector3 position) { Change(m_anchoredPosition, position); }

    /// The bottom-left and the top-right corner, each measured from its anchor.
    Vector2 OffsetMin() const { return AnchoredPosition() - m_sizeDelta * m_pivot; }
    Vector2 OffsetMax() const { return OffsetMin() + m_sizeDelta; }
    void SetOffsets(Vector2 min, Vector2 max);
    /// Makes the rectangle cover the parent's.
    void Stretch();

    Vector2 Size() const { return Resolved().size; }
    /// Sets `SizeDelta` to whatever gives this size under the present anchors.
    void SetSize(Vector2 size) { SetSizeDelta(m_sizeDelta + size - Size()); }
    /// The rectangle in the object's own space, whose origin is the pivot.
    Rect LocalRect() const;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners() const;

    /// The pivot in the parent's space.
    Vector3 LocalPosition() const { return AnchorPoint() + m_anchoredPosition; }
    Quaternion LocalRotation() const { return m_localRotation; }
    Vector3 LocalEulerAngles() const { return m_localRotation.EulerAngles(); }
    Vector3 LocalScale() const { return m_localScale; }
    void SetLocalPosition(Vector3 position) { SetAnchoredPosition3D(position - AnchorPoint()); }
    void SetLocalRotation(Quaternion rotation) { Change(m_localRotation, rotation); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    void SetLocalScale(Vector3 scale) { Change(m_localScale, scale); }

    /// The pose in the world.
    Vector3 Position() const { return LocalToWorld().origin; }
    Quaternion Rotation() const;
    /// The product of all the scales from the root down.
    Vector3 WorldScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);

    const Affine& LocalToWorld() const { return Resolved().localToWorld; }
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld().MapPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return LocalToWorld().Inverse().MapPoint(world); }

private:
    friend class SceneObject;

    struct Layout {
        Vector2 size;
        Affine localToWorld;
    };

    explicit RectTransform(SceneObject& object) : m_object(object) {}

    template <class T>
    void Change(T& field, const T& value) {
        if (field != value) {
            field = value;
            Invalidate();
        }
    }

    const Layout& Resolved() const {
        if (m_isStale)
            Resolve();
        return m_layout;
    }

    const RectTransform* Parent() const;
    Vector3 AnchorPoint() const;
    void Resolve() const;
    void Invalidate();
    void MarkSubtreeStale();

    SceneObject& m_object;
    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_pivot{0.5f, 0.5f};
    Vector2 m_sizeDelta;
    Vector3 m_anchoredPosition;
    Quaternion m_localRotation;
    Vector3 m_localScale = Vector3::All(1);
    mutable Layout m_layout;
    mutable bool m_isStale = true;
};

} // namespace sorrelwick
