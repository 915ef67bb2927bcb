/*
 * Derives a canvas's scale from the screen and a reference resolution, which must be positive
 * because ScaleFactor divides by it.
 */
#include "platform/canvas/CanvasScaler.h"

#include "platform/canvas/Canvas.h"
#include "platform/display/Screen.h"
#include "platform/template/Properties.h"

#include <cmath>
#include <stdexcept>

namespace sorrelwick {

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    if (resolution.x <= 0 || resolution.y <= 0)
        throw std::invalid_argument("A reference resolution must be positive.");
    if (Change(m_referenceResolution, resolution))
        Refit();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    if (Change(m_match, Clamp01(match)))
        Refit();
}

float CanvasScaler::ScaleFactor() const {
    const Vector2 screen = Screen::Size();
    // A weighted geometric mean of the two ratios. A screen of 2160 by 1920 against 1080 by 1920
    // has the ratios 2 and 1, which gives 2 at match 0, 1 at match 1 and about 1.41 at 0.5.
    return std::pow(screen.x / m_referenceResolution.x, 1 - m_match) *
           std::pow(screen.y / m_referenceResolution.y, m_match);
}

void CanvasScaler::Configure(const Properties& properties) {
    properties.Read("referenceResolution", m_referenceResolution);
    if (m_referenceResolution.x <= 0 || m_referenceResolution.y <= 0)
        properties.Fail("the reference resolution must be positive");
    m_match = Clamp01(properties.Get("match", m_match));
}

void CanvasScaler::Refit() {
    if (auto* canvas = Object().GetComponent<Canvas>())
        canvas->FitToScreen();
}

} // namespace sorrelwick
