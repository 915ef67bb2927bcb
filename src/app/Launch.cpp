/*
 * Runs the launch in a fixed order: leftovers of file writes are removed, each module registers
 * its types, and only then is the first scene loaded.
 */
#include "app/Launch.h"

#include "ads/AdsTypes.h"
#include "app/AppTypes.h"
#include "economy/EconomyTypes.h"
#include "game/GameTypes.h"
#include "net/NetTypes.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/Folders.h"
#include "resources/RegisterResources.h"
#include "resources/scene/SceneLoader.h"
#include "services/ServicesTypes.h"

namespace sorrelwick {

void LaunchGame() {
    AtomicFile::RemoveLeftovers(Folders::Writable());
    RegisterResources();
    RegisterAppTypes();
    RegisterNetTypes();
    RegisterGameTypes();
    RegisterAdsTypes();
    RegisterEconomyTypes();
    RegisterServicesTypes();
    LoadFirstScene();
}

// ComponentBoot::Shutdown also posts this for a restart, which therefore repeats none of the
// registrations.
void LoadFirstScene() {
    SceneLoader::Instance().Load("Boot", LoadSceneMode::Single);
}

} // namespace sorrelwick
