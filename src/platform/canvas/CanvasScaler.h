#pragma once

#include "platform/canvas/CanvasElement.h"

namespace sorrelwick {

/// Scales the root canvas beside it, so that a layout made for one resolution suits every screen.
///
/// Template keys: `referenceResolution`, `match`.
class CanvasScaler final : public CanvasElement {
public:
    Vector2 ReferenceResolution() const { return m_referenceResolution; }
    void SetReferenceResolution(Vector2 resolution);

    /// 0 keeps the reference width, 1 the reference height.
    float MatchWidthOrHeight() const { return m_match; }
    void SetMatchWidthOrHeight(float match);

    /// Screen pixels to one canvas unit.
    float ScaleFactor() const;

    void Configure(const Properties& properties) override;

private:
    void OnEnable() override { Refit(); }
    void Refit();

    Vector2 m_referenceResolution{1080, 1920};
    float m_match = 0;
};

} // namespace sorrelwick
