/*
 * Computes size and world pose lazily from anchors, pivot, offsets and the parent's layout. A
 * setter that changes a value marks the subtree stale, and the next read resolves the transform,
 * which pulls in its ancestors first. World setters convert into the parent's space and then go
 * through the local setters.
 */
#include "platform/scene/RectTransform.h"

#include "platform/scene/SceneGraph.h"

namespace sorrelwick {

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Change(m_anchorMin, min);
    Change(m_anchorMax, max);
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    // The size must come first, because the position is derived from it. With a centred pivot,
    // corners (10, 20) and (110, 60) give a size delta of (100, 40) and a position of (60, 40).
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + m_sizeDelta * m_pivot);
}

void RectTransform::Stretch() {
    SetAnchors({0, 0}, {1, 1});
    SetOffsets({}, {});
}

Rect RectTransform::LocalRect() const {
    const Vector2 size = Size();
    return {-size.x * m_pivot.x, -size.y * m_pivot.y, size.x, size.y};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Vector2 min = LocalRect().Min();
    const Vector2 max = LocalRect().Max();
    return {TransformPoint({min.x, min.y}), TransformPoint({min.x, max.y}), TransformPoint({max.x, max.y}),
            TransformPoint({max.x, min.y})};
}

Quaternion RectTransform::Rotation() const {
    return Parent() ? Parent()->Rotation() * m_localRotation : m_localRotation;
}

Vector3 RectTransform::WorldScale() const {
    return Parent() ? Parent()->WorldScale() * m_localScale : m_localScale;
}

void RectTransform::SetPosition(Vector3 position) {
    SetLocalPosition(Parent() ? Parent()->InverseTransformPoint(position) : position);
}

void RectTransform::SetRotation(Quaternion rotation) {
    // Undoes the parent's rotation on the left, so that `Rotation` multiplies back to the
    // requested value.
    SetLocalRotation(Parent() ? Parent()->Rotation().Inverse() * rotation : rotation);
}

const RectTransform* RectTransform::Parent() const {
    return m_object.Parent() ? &m_object.Parent()->Transform() : nullptr;
}

Vector3 RectTransform::AnchorPoint() const {
    const Rect area = Parent() ? Parent()->LocalRect() : Rect{};
    // In a parent 200 wide with a centred pivot, anchors 0 and 0.5 and an own pivot of 0.5 give
    // the fraction 0.25, so x is -100 + 200 * 0.25 = -50.
    return Vector3::From(area.Min() + area.Size() * (m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot));
}

void RectTransform::Resolve() const {
    const RectTransform* parent = Parent();
    const Affine local = Affine::Compose(LocalPosition(), m_localRotation, m_localScale);
    // Under a parent 200 wide, anchors 0 and 1 with a size delta of -20 give 180. A root has only
    // its size delta.
    m_layout.size = (parent ? parent->Size() : Vector2{}) * (m_anchorMax - m_anchorMin) + m_sizeDelta;
    m_layout.localToWorld = parent ? parent->LocalToWorld() * local : local;
    m_isStale = false;
}

void RectTransform::Invalidate() {
    MarkSubtreeStale();
    // An inactive object still goes stale, but its change calls for no redraw.
    if (m_object.IsActiveInHierarchy())
        SceneGraph::Current().MarkChanged();
}

void RectTransform::MarkSubtreeStale() {
    // Resolving a transform resolves its ancestors, so everything below a stale one is stale already.
    if (std::exchange(m_isStale, true))
        return;
    for (SceneObject* child : m_object.Children())
        child->Transform().MarkSubtreeStale();
}

} // namespace sorrelwick
