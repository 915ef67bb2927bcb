#pragma once

#include "platform/canvas/CanvasElement.h"

namespace sorrelwick {

/// Fades everything on and below its object, or takes it out of the player's reach.
///
/// Template keys: `alpha`, `blocksRaycasts`, `interactable`.
class CanvasGroup final : public CanvasElement {
public:
    /// False when a group on or above the object has switched its controls off.
    static bool AllowsInteraction(const SceneObject& object);

    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha) { Change(m_alpha, Clamp01(alpha)); }

    /// When false, presses pass through to whatever lies behind.
    bool BlocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { Change(m_blocksRaycasts, blocks); }

    bool IsInteractable() const { return m_isInteractable; }
    void SetInteractable(bool isInteractable) { Change(m_isInteractable, isInteractable); }

    void Configure(const Properties& properties) override;

private:
    void Affect(CanvasState& state) const override;

    float m_alpha = 1;
    bool m_blocksRaycasts = true;
    bool m_isInteractable = true;
};

} // namespace sorrelwick
