#pragma once

#include "resources/table/ITableConfig.h"
#include "support/kernel/KernelFixture.h"

namespace sorrelwick::test {

/// A run on a Chinese device, in which the resources layer is registered and nothing of it is started.
class ResourcesFixture : public KernelFixture {
public:
    /// Runs `Assets::Initialize` to its end, and returns its error.
    std::string InitializeAssets();
    /// Starts the table loader and waits until the table asset is in memory; false if it never is.
    [[nodiscard]] bool InitTables();
    /// Starts the audio module with everything switched on, at full volume.
    void InitAudio();

protected:
    void OnRunStarted() override;
};

/// A run on the game's real packed content, as start-up leaves it: assets initialised, every registered table
/// read, audio on and the game's sounds named.
class ContentFixture : public ResourcesFixture {
protected:
    void OnRunStarted() override;

    /// The place to register an upper layer's tables and components, before anything is loaded.
    virtual void RegisterTypes() {}
    virtual std::string AssetsFolder() const { return SORRELWICK_ASSETS_DIR; }

private:
    void ReadAllTables();
};

} // namespace sorrelwick::test
