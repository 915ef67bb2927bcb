#pragma once

#include "platform/canvas/Canvas.h"
#include "platform/canvas/GraphicRaycaster.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/display/Screen.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneObject.h"
#include "support/RunFixture.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace sorrelwick {

inline void PrintTo(Color32 color, std::ostream* out) {
    *out << fmt::format("#{:02X}{:02X}{:02X}{:02X}", color.r, color.g, color.b, color.a);
}

namespace test {

constexpr Color32 Black{0, 0, 0}, White{255, 255, 255}, Red{255, 0, 0}, Green{0, 255, 0}, Blue{0, 0, 255};

/// An overlay canvas on a square display with one real pixel to every four of the screen's.
class CanvasFixture : public RunFixture {
protected:
    void OnRunStarted() override {
        RunFixture::OnRunStarted();
        display = &OffscreenDisplay::Install(270, 270);
        root = &SceneObject::Create("Canvas");
        root->AddComponent<Canvas>().FitToScreen();
        root->AddComponent<GraphicRaycaster>();
    }

    /// A new object with a T, that far from its parent's centre.
    template <class T>
    T& Add(std::string name, Vector2 size, Vector2 position = {}, SceneObject* parent = nullptr) {
        SceneObject& object = SceneObject::Create(std::move(name), parent ? parent : root);
        object.Transform().SetSizeDelta(size);
        object.Transform().SetAnchoredPosition(position);
        return object.AddComponent<T>();
    }

    /// What shows that far from the centre of the screen.
    static Color32 Seen(Vector2 offset = {}) {
        const Vector2 pixel = (Screen::Size() / 2 + offset) * Screen::PixelScale();
        return Screen::Capture()->GetPixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    OffscreenDisplay* display = nullptr;
    SceneObject* root = nullptr;
};

} // namespace test
} // namespace sorrelwick
