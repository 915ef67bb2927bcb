#pragma once

#include "platform/canvas/CanvasElement.h"
#include "platform/render/Sprite.h"
#include "platform/text/TextStyle.h"

namespace sorrelwick {

/// Base of the components that size or place objects, late in each frame in which anything has changed.
class LayoutController : public CanvasElement {
public:
    /// Brings the layout of an object up to date now, for code that wants to measure it.
    static void Rebuild(SceneObject& object);

private:
    void LateUpdate() final;

    std::uint64_t m_arrangedRevision = 0;
};

/// Lines up the active children of its object, each at its own size.
///
/// Template keys: `spacing`, `padding`, `align` (named like a node's anchor), `stretchChildren`.
class LayoutGroup : public LayoutController {
public:
    void SetSpacing(float spacing) { Change(m_spacing, spacing); }
    void SetPadding(Insets padding) { Change(m_padding, padding); }
    void SetAlignment(TextAnchor alignment) { Change(m_alignment, alignment); }
    /// Makes the children of a column as wide as it is, and those of a row as high.
    void SetStretchChildren(bool stretches) { Change(m_stretchesChildren, stretches); }

    /// The size that just holds the children and the padding.
    Vector2 PreferredSize() const;

    void Configure(const Properties& properties) override;

protected:
    /// `along` is 1 on the axis of the line and 0 on the other.
    LayoutGroup(Vector2 along, TextAnchor alignment) : m_along(along), m_alignment(alignment) {}

private:
    friend class LayoutController;

    Vector2 Across() const { return {m_along.y, m_along.x}; }
    void SizeChildren();
    void PlaceChildren();

    Vector2 m_along;
    TextAnchor m_alignment;
    Insets m_padding;
    float m_spacing = 0;
    bool m_stretchesChildren = false;
};

/// A row, from left to right.
class HorizontalLayoutGroup final : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup({1, 0}, TextAnchor::MiddleCenter) {}
};

/// A column, from the top down.
class VerticalLayoutGroup final : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup({0, 1}, TextAnchor::UpperCenter) {}
};

/// Gives its object the preferred width or height of the layout group, or else the graphic, beside it.
///
/// Template keys: `width` and `height`, each true to fit it.
class ContentSizeFitter final : public LayoutController {
public:
    void SetFitsWidth(bool fits) { Change(m_fitsWidth, fits); }
    void SetFitsHeight(bool fits) { Change(m_fitsHeight, fits); }

    void Configure(const Properties& properties) override;

private:
    friend class LayoutController;

    void Fit();

    bool m_fitsWidth = false;
    bool m_fitsHeight = false;
};

} // namespace sorrelwick
