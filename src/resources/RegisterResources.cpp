/*
 * Ties the interfaces and type lists of the resource layer to their implementations, so that other
 * code can reach them by interface, attribute or component type. The sprite source it installs
 * loads nothing until it is asked for a name.
 */
#include "resources/RegisterResources.h"

#include "kernel/FrameworkConstant.h"
#include "platform/template/ComponentRegistry.h"
#include "platform/template/Template.h"
#include "resources/Assets.h"
#include "resources/audio/AudioManager.h"
#include "resources/gametables/AudioConstTableConfig.h"
#include "resources/gametables/ConstTableConfig.h"
#include "resources/gametables/GameTables.h"
#include "resources/gametables/GuideTableConfig.h"
#include "resources/gametables/NameTableConfig.h"
#include "resources/gametables/SensorDataTableConfig.h"
#include "resources/language/LanguageManager.h"
#include "resources/language/LanguageTableConfig.h"
#include "resources/scene/SceneManager.h"
#include "resources/startup/BackgroundAdapter.h"
#include "resources/startup/HotfixManager.h"
#include "resources/startup/Initializer.h"
#include "resources/table/TableConfigManager.h"

namespace sorrelwick {
namespace {

/// A sprite is decoded when the first copy of a template needs it, and is shared from then on.
class BundleSprites final : public ISpriteSource {
    // Turns the bare name into an asset path first, and keeps nothing itself. The override is
    // private, so callers reach it through `ISpriteSource`.
    std::shared_ptr<const Sprite> FindSprite(std::string_view name) override {
        return Assets::Load<Sprite>(FrameworkConstant::AssetPath::GetImageSprite(name));
    }
};

} // namespace

void RegisterResources() {
    // Callers ask for the interface, as `AudioMgr` does with `IAudioManager`, so an implementation
    // can be swapped on these lines alone.
    FrameworkBoot::RegisterModule<ITableConfigManager, TableConfigManager>();
    FrameworkBoot::RegisterModule<ILanguageManager, LanguageManager>();
    FrameworkBoot::RegisterModule<ISceneManager, SceneManager>();
    FrameworkBoot::RegisterModule<IAudioManager, AudioManager>();
    FrameworkBoot::RegisterModule<IHotfixManager, HotfixManager>();

    // A new table category has to join this list to be found under `TableConfigAttribute`.
    AttributeManager::Instance()
        .Add<TableConfigAttribute, LanguageTableConfigCategory, AudioConstTableConfigCategory,
             ConstTableConfigCategory, CustomStringTableConfigCategory, ErrorTableConfigCategory,
             GuideTableConfigCategory, NameTableConfigCategory, QuestionTableConfigCategory,
             SensorDataTableConfigCategory, WaterfallAdsTableConfigCategory>();

    ComponentRegistry::Register<bundles::Initializer>();
    ComponentRegistry::Register<BackgroundAdapter>();
    // The run state takes ownership of the source.
    RunState::Install<ISpriteSource>(std::make_unique<BundleSprites>());
}

} // namespace sorrelwick
