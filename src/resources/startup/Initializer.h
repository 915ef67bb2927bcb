#pragma once

#include "platform/scene/Component.h"
#include "resources/AssetSettings.h"

namespace sorrelwick::bundles {

/// Starts the resource system and loads a first scene, where there is no start-up object to do it. Its fields
/// are also its template keys; `verifyBy` is "Size" or "CRC".
class Initializer final : public Component {
public:
    /// Load "Splash" rather than `launchScene`.
    bool splash = false;
    bool loggable = false;
    VerifyBy verifyBy = VerifyBy::CRC;
    std::string downloadURL;
    bool development = false;
    bool dontDestroyOnLoad = true;
    std::string launchScene;
    std::vector<std::string> searchPaths;
    std::vector<std::string> patches4Init;
    bool updateAll = false;

    /// Applies the settings that are for developers only.
    void EditorInit() const;

    void Configure(const Properties& properties) override;

private:
    void Start() override;
    void Update() override;
    void OnInitialized(const std::string& error);
};

} // namespace sorrelwick::bundles
