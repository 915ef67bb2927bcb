#pragma once

#include "platform/scene/Component.h"

namespace sorrelwick {

/// Saves `FileBasedPrefs` on quit and on every change of pause or focus. The first one survives scene
/// changes; any other destroys its object.
class FileBasedPrefsQuitListener final : public Component {
public:
    /// Null while no object carries one.
    static FileBasedPrefsQuitListener* Instance();

private:
    void Awake() override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationFocus(bool isFocused) override;
    void OnApplicationQuit() override;
};

} // namespace sorrelwick
