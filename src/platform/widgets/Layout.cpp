/*
 * Sizes and places the active children of rows and columns, and fits objects to their contents. A
 * rebuild walks down the tree: a group stretches and rebuilds its children, then the object fits
 * itself, and only then are the children placed, because their places depend on its final size. A
 * component starts a rebuild late in a frame if the scene graph's revision has moved since its
 * last one.
 */
#include "platform/widgets/Layout.h"

#include "platform/canvas/Graphic.h"
#include "platform/scene/SceneGraph.h"
#include "platform/template/Properties.h"

#include <algorithm>

namespace sorrelwick {
namespace {

// A disabled component counts as absent, so both cases give null.
template <class T>
T* Enabled(const SceneObject& object) {
    T* component = object.GetComponent<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

/// Takes the axes on which `mask` is 1 from `wanted`. Rounding errors must not keep the screen redrawing.
void Resize(RectTransform& transform, Vector2 wanted, Vector2 mask) {
    // The difference is added to the size delta, so whatever the anchors contribute stays in
    // place: an object 80 wide with a delta of -20, wanted at 100, gets a delta of 0.
    const Vector2 change = (wanted - transform.Size()) * mask;
    if (change.Length() > 0.005f)
        transform.SetSizeDelta(transform.SizeDelta() + change);
}

} // namespace

void LayoutController::Rebuild(SceneObject& object) {
    auto* group = Enabled<LayoutGroup>(object);
    if (group)
        group->SizeChildren();
    if (auto* fitter = Enabled<ContentSizeFitter>(object))
        fitter->Fit();
    if (group)
        group->PlaceChildren();
}

void LayoutController::LateUpdate() {
    if (m_arrangedRevision == SceneGraph::Current().Revision())
        return;
    Rebuild(Object());
    // Read again after the rebuild, so that the changes the rebuild itself has made do not start
    // another one in the next frame.
    m_arrangedRevision = SceneGraph::Current().Revision();
}

Vector2 LayoutGroup::PreferredSize() const {
    Vector2 sum, largest;
    float gap = 0;
    for (const SceneObject* child : Object().Children()) {
        if (!child->IsActiveSelf())
            continue;
        const Vector2 size = child->Transform().Size();
        // The first child gets a gap of 0 and each later one the spacing: widths of 30 and 50 with
        // a spacing of 10 make 90.
        sum += size + m_along * std::exchange(gap, m_spacing);
        largest = {std::max(largest.x, size.x), std::max(largest.y, size.y)};
    }
    return sum * m_along + largest * Across() + m_padding.Total();
}

void LayoutGroup::Configure(const Properties& properties) {
    properties.Read("spacing", m_spacing);
    if (Vector4 padding; properties.Read("padding", padding))
        m_padding = {padding.x, padding.y, padding.z, padding.w};
    ReadAlignment(properties, m_alignment);
    properties.Read("stretchChildren", m_stretchesChildren);
}

void LayoutGroup::SizeChildren() {
    for (SceneObject* child : Object().Children()) {
        if (!child->IsActiveSelf())
            continue;
        if (m_stretchesChildren)
            Resize(child->Transform(), Transform().Size() - m_padding.Total(), Across());
        Rebuild(*child);
    }
}

void LayoutGroup::PlaceChildren() {
    const Rect rect = Transform().LocalRect();
    const Vector2 corner = rect.Min() + Vector2{m_padding.left, m_padding.bottom};
    const Vector2 room = rect.Size() - m_padding.Total();
    const Vector2 anchor = AnchorPoint(m_alignment);
    const Vector2 line = PreferredSize() - m_padding.Total();

    // The pen is at the top left of the next child.
    Vector2 pen = corner + (room - line) * anchor + Vector2{0, line.y};
    for (SceneObject* child : Object().Children()) {
        if (!child->IsActiveSelf())
            continue;
        RectTransform& transform = child->Transform();
        const Vector2 size = transform.Size();
        // The pen decides along the line, the alignment across it. In a column with 100 of room,
        // an anchor of 1, heights of 20 and 30 and a spacing of 10, the pen starts at 40 + 60 =
        // 100 and the bottoms land at 80 and 40.
        const Vector2 bottomLeft =
            (pen - Vector2{0, size.y}) * m_along + (corner + (room - size) * anchor) * Across();
        transform.SetLocalPosition(
            Vector3::From(bottomLeft + size * transform.Pivot(), transform.LocalPosition().z));
        pen += Vector2{size.x + m_spacing, -size.y - m_spacing} * m_along;
    }
}

void ContentSizeFitter::Configure(const Properties& properties) {
    properties.Read("width", m_fitsWidth);
    properties.Read("height", m_fitsHeight);
}

void ContentSizeFitter::Fit() {
    const auto* group = Enabled<LayoutGroup>(Object());
    const auto* graphic = Object().GetComponent<Graphic>();
    if (!group && !graphic)
        return;
    // The width goes first, because the height of a text depends on it.
    const auto preferred = [&] { return group ? group->PreferredSize() : graphic->PreferredSize(); };
    if (m_fitsWidth)
        Resize(Transform(), preferred(), {1, 0});
    if (m_fitsHeight)
        Resize(Transform(), preferred(), {0, 1});
}

} // namespace sorrelwick
