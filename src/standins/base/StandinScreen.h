#pragma once

#include "platform/core/Delegate.h"
#include "platform/scene/SceneObject.h"

namespace sorrelwick::standins {

/// From the back to the front; all lie above the game. Within a kind, the newest is in front.
enum class ScreenKind {
    Inline, ///< only its own graphics take presses, as a banner's do
    Modal,  ///< takes every press, and the back key
    Notice, ///< like `Inline`, but seen even above a modal screen
};

/// What a phone's SDK would draw above the game, made from `content/windows/builtin/Standins/<name>.json`.
/// The template lies on a canvas of its own, whose units are the screen's pixels.
///
///     StandinScreen& screen = StandinScreen::Show("Scanner");
///     screen.CloseOn("Btn_Scan", {this, &Scanner::Finish});
///     screen.CloseOnBack({this, &Scanner::Cancel});
///
/// The scene owns it: keep a `Ref`.
class StandinScreen final : public Component {
public:
    /// Throws when there is no such template.
    static StandinScreen& Show(std::string_view name, ScreenKind kind = ScreenKind::Modal);

    /// The root of the template.
    SceneObject& Root() const { return *Object().Children().front(); }
    /// A node at any depth. Throws when there is none.
    SceneObject& Child(std::string_view name) const;
    template <class T>
    T& Get(std::string_view name) const {
        return Child(name).RequireComponent<T>();
    }
    void SetText(std::string_view name, std::string_view text) const;

    void OnClick(std::string_view button, Action action) const;
    /// These close the screen, and then run the action.
    void CloseOn(std::string_view button, Action action = {});
    void CloseOnBack(Action action = {}) { onBack = Closing(std::move(action)); }

    /// At once: every `Ref` to it is dead when this returns.
    void Close() { Object().DestroyImmediate(); }

    /// What the back key does on a modal screen. The game never sees that press.
    Action onBack;

private:
    Action Closing(Action then);
    bool TakeBackKey();
};

} // namespace sorrelwick::standins
