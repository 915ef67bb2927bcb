/*
 * Builds a screen from a template on a canvas host that survives scene changes, and gives its
 * owner access to the nodes by name. Show assembles the host and, for a modal screen, claims the
 * back key, whose presses go through TakeBackKey to onBack. Buttons are wired with OnClick, or
 * with CloseOn when the press should also end the screen.
 */
#include "standins/base/StandinScreen.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/GraphicRaycaster.h"
#include "platform/input/Input.h"
#include "platform/template/Template.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "resources/Resources.h"

namespace sorrelwick::standins {
namespace {

/// Far above the game's own popups.
constexpr int LowestOrder = 10'000;

} // namespace

StandinScreen& StandinScreen::Show(std::string_view name, ScreenKind kind) {
    const std::string path = "Standins/" + std::string(name);
    // Loaded before the host is created, so a missing template throws without leaving an empty
    // canvas behind.
    const auto source = Resources::Load<Template>(path);
    if (!source)
        throw std::runtime_error(path + ": no such template");

    SceneObject& host = SceneObject::Create("StandinScreen");
    host.SurviveSceneChanges();
    // The order of the kinds in the enum is the order on screen: Inline gets 10000, Modal 10001
    // and Notice 10002.
    host.AddComponent<Canvas>().SetSortingOrder(LowestOrder + static_cast<int>(kind));
    host.AddComponent<GraphicRaycaster>();
    // Root takes the host's first child, so the template must be instantiated before anything else
    // is put under the host.
    source->Instantiate(&host);

    auto& screen = host.AddComponent<StandinScreen>();
    // The invisible graphic on the host catches presses that miss the template's own graphics, so
    // they do not reach the game.
    if (kind == ScreenKind::Modal) {
        host.AddComponent<InvisibleGraphic>();
        Input::Current().ClaimBackKey({&screen, &StandinScreen::TakeBackKey});
    }
    return screen;
}

SceneObject& StandinScreen::Child(std::string_view name) const {
    if (SceneObject* child = Object().FindDescendant(name))
        return *child;
    throw std::runtime_error(Root().Name() + " has no node " + std::string(name));
}

void StandinScreen::SetText(std::string_view name, std::string_view text) const {
    Get<Text>(name).SetText(std::string(text));
}

// Adds to the button's handlers and does not replace them: wiring a button twice runs both
// actions.
void StandinScreen::OnClick(std::string_view button, Action action) const {
    Get<Button>(button).clicked += std::move(action);
}

void StandinScreen::CloseOn(std::string_view button, Action action) {
    OnClick(button, Closing(std::move(action)));
}

// The screen is destroyed by the time the action runs, so the action must not rely on the screen
// or on components that live on it.
Action StandinScreen::Closing(Action then) {
    return {this, [this, then = std::move(then)] {
                Close();
                then();
            }};
}

// Reports the press as handled even when onBack decides to do nothing, as it does for a timed ad
// that has not ended.
bool StandinScreen::TakeBackKey() {
    onBack();
    return true;
}

} // namespace sorrelwick::standins
